#include "platform/profile.h"

#include "platform/codepage.h"
#include "platform/files.h"

#include <algorithm>
#include <string_view>

namespace basWin32API {
namespace {

using std::string_view;

constexpr string_view byteOrderMark = "\xEF\xBB\xBF";

string_view Trimmed(string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first == string_view::npos ? string_view() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameName(string_view left, string_view right)
{
    const auto lowerCase = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(Trimmed(left), Trimmed(right), {}, lowerCase, lowerCase);
}

// Hands out the lines of a file as views into it, without their line ends: CR LF, or either of the two alone.
class Lines {
public:
    explicit Lines(const QByteArray& content)
        : m_rest(content.constData(), content.size())
    {
        if (m_rest.starts_with(byteOrderMark))
            m_rest.remove_prefix(byteOrderMark.size());
    }

    std::optional<string_view> Next()
    {
        if (m_rest.empty())
            return std::nullopt;
        // Two searches for one character each are many times faster than one for either.
        const string_view toFeed = m_hasFeeds ? m_rest.substr(0, m_rest.find('\n')) : m_rest;
        m_hasFeeds = toFeed.size() < m_rest.size();
        const string_view line = toFeed.substr(0, toFeed.find('\r'));
        m_rest.remove_prefix(line.size());
        for (const char lineEnd : {'\r', '\n'}) {
            if (m_rest.starts_with(lineEnd))
                m_rest.remove_prefix(1);
        }
        return line;
    }

    const char* Position() const { return m_rest.data(); }

private:
    string_view m_rest;
    bool m_hasFeeds = true;
};

std::optional<string_view> SectionName(string_view line)
{
    const size_t bracket = line.find_first_not_of(" \t");
    if (bracket == string_view::npos || line[bracket] != '[')
        return std::nullopt;
    line.remove_prefix(bracket + 1);
    return line.substr(0, line.find(']'));
}

// Where a key stands in a file, or else where it belongs. With neither, its section is missing.
struct Spot {
    std::optional<QByteArrayView> Value;
    std::optional<qsizetype> NewLineAt;
};

Spot Find(const QByteArray& content, const std::string& section, const std::string& key)
{
    Lines lines(content);
    while (true) {
        const std::optional<string_view> line = lines.Next();
        if (!line)
            return {};
        if (const auto name = SectionName(*line); name && SameName(*name, section))
            break;
    }

    // A new key goes behind the last one: comments and empty lines after that lead in the next section.
    const char* behindLastKey = lines.Position();
    for (auto line = lines.Next(); line && !SectionName(*line); line = lines.Next()) {
        const size_t equals = line->find('=');
        if (equals == string_view::npos || Trimmed(*line).starts_with(';'))
            continue;
        if (SameName(line->substr(0, equals), key))
            return {line->substr(equals + 1), std::nullopt};
        behindLastKey = lines.Position();
    }
    return {std::nullopt, behindLastKey - content.constData()};
}

// A NUL can only come from damage and could not be written back, so it ends the value.
QString ValueText(QByteArrayView bytes)
{
    return Decode({bytes.begin(), std::ranges::find(bytes, '\0')});
}

QString ValueIn(const QByteArray& content, const QString& section, const QString& key)
{
    const Spot spot = Find(content, section.toStdString(), key.toStdString());
    return spot.Value ? ValueText(*spot.Value) : QString();
}

QByteArray LineEndOf(const QByteArray& content)
{
    const qsizetype feed = content.indexOf('\n');
    if (feed < 0)
        return content.contains('\r') ? "\r" : "\r\n";
    return content.first(feed).endsWith('\r') ? "\r\n" : "\n";
}

std::optional<QByteArray> WithValue(const QByteArray& content, const QString& section, const QString& key,
                                    const QString& value)
{
    // A file in UTF-16 reads as empty. The failed write tells the user that something is wrong with it.
    if (content.startsWith("\xFF\xFE") || content.startsWith("\xFE\xFF"))
        return std::nullopt;

    const bool marked = content.startsWith(byteOrderMark);
    const QByteArray bytes = Encode(value, marked ? CodePage::Utf8 : CodePageOf(content));
    const Spot spot = Find(content, section.toStdString(), key.toStdString());
    if (spot.Value) {
        if (ValueText(*spot.Value) == value)
            return content;
        return QByteArray(content).replace(spot.Value->data() - content.constData(), spot.Value->size(), bytes);
    }

    const QByteArray lineEnd = LineEndOf(content);
    const qsizetype at = spot.NewLineAt.value_or(content.size());
    QByteArray head = content.first(at);
    if (!head.isEmpty() && head != QByteArrayView(byteOrderMark) && !head.endsWith('\n') && !head.endsWith('\r'))
        head += lineEnd;
    if (!spot.NewLineAt)
        head += '[' + section.toUtf8() + ']' + lineEnd;
    return head + key.toUtf8() + '=' + bytes + lineEnd + content.sliced(at);
}

} // namespace

std::optional<QString> GetPrivateProfileStringA(const QString& section, const QString& key,
                                                const std::filesystem::path& file)
{
    const std::optional<QByteArray> content = ReadFile(file);
    return content ? std::optional(ValueIn(*content, section, key)) : std::nullopt;
}

bool WritePrivateProfileStringA(const QString& section, const QString& key, const QString& value,
                                const std::filesystem::path& file, const Condition& onlyIf)
{
    if (value.contains(u'\r') || value.contains(u'\n') || value.contains(QChar::Null))
        return false;
    return ChangeFile(file, [&](const QByteArray& content) {
        return !onlyIf || onlyIf(ValueIn(content, section, key)) ? WithValue(content, section, key, value) : content;
    });
}

} // namespace basWin32API
