#include "toolkit/animation.h"

#include "platform/files.h"

void Animation::Open(const std::filesystem::path& file)
{
    clear();
    m_movie.reset();
    m_clip.close();
    m_clip.setData(basWin32API::ReadFile(file).value_or(QByteArray()));

    // Qt would play what is left of a clip that lost its end.
    constexpr QByteArrayView gifEnd("\0;", 2);
    if (!m_clip.data().endsWith(gifEnd))
        return;

    m_movie.emplace(&m_clip, "gif");
    if (!m_movie->isValid())
        return;
    setMovie(&*m_movie);
    if (AutoPlay)
        m_movie->start();
}
