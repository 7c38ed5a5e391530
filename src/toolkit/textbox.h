// A plain text box of several lines that gives back exactly what was put into it.
#pragma once

#include <QPlainTextEdit>

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // With CR LF between the lines.
    QString Text() const;
    void SetText(const QString& text) { setPlainText(text); }

signals:
    // The text has become a different one, by the user or by SetText.
    void Change();

protected:
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString m_lastText;
};
