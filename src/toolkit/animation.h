// A control that plays a small silent clip: a GIF, whatever its file is called.
#pragma once

#include <QBuffer>
#include <QLabel>
#include <QMovie>

#include <filesystem>
#include <optional>

class Animation : public QLabel {
public:
    using QLabel::QLabel;

    // Whether Open also starts the clip.
    bool AutoPlay = false;

    // A missing or damaged clip leaves the control empty.
    void Open(const std::filesystem::path& file);

private:
    QBuffer m_clip;
    std::optional<QMovie> m_movie;
};
