// A temporary folder with a real settings file, and the state of a run in it.
#pragma once

#include "store/runstate.h"

#include <QTemporaryDir>

// The day on which the tests take place unless they choose another: a Sunday.
inline const QDate testDay(2026, 4, 12);

QByteArray ContentOf(const QString& file);
void SetContentOf(const QString& file, const QByteArray& content);

class Sandbox {
public:
    // With no content there is no file.
    explicit Sandbox(const QByteArray& content = {}, QDate today = testDay);

    QString Folder() const { return m_folder.path(); }
    QString File() const { return m_folder.filePath("dorvik.ini"); }
    QByteArray Content() const { return ContentOf(File()); }
    QString Read(const QString& section, const QString& key) const { return Run.Store.Read({section, key}); }

private:
    QTemporaryDir m_folder;

public:
    basDorvik::RunState Run;
};

// The user that tests become where permissions must bite, when they are run as root.
inline constexpr unsigned nobody = 65534;

// While this lives the file has the given mode, read-only by default, and the process is not root.
class Protected {
public:
    explicit Protected(const Sandbox& sandbox, unsigned mode = 0444);
    ~Protected();

private:
    QByteArray m_file;
};
