// JSON import fuzz target. Any text is either refused, leaving an empty block and naming where, or read into a
// layout a file could hold: count 1 to 36 as the description gives, loadable as a .split file, and printed back it
// reads as the same bytes; a text that holds a key twice in one object is refused at that key, and the scan for
// such keys agrees with what QJsonDocument reads. The input is also read as a percentage in the short form: a
// refusal names a reason, an accepted one is never stored as 0 unless all its digits are zeros, and never as a
// value that is not finite.
#include "core/layout/LayoutBlock.h"
#include "core/layout/LayoutJson.h"
#include "core/layout/SplitFile.h"
#include "core/text/JsonDuplicateKey.h"
#include "core/text/PrintableText.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

using namespace tessera;

// The duplicate-key scan against what QJsonDocument makes of the same text: a document it writes holds no key
// twice, and its first key written twice more is found there; a description the scan refuses is refused there.
void checkDuplicateKeys(const QByteArray& text)
{
    const std::optional<JsonDuplicateKey> duplicate = findDuplicateJsonKey(text);
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (doc.isNull())
        return;
    if (duplicate && doc.isObject()) {
        const LayoutJsonResult read = layoutFromJson(text);
        if (read.ok() || read.error->path != printableText(duplicate->path))
            std::abort();
    }
    const QByteArray written = doc.toJson(QJsonDocument::Compact);
    if (findDuplicateJsonKey(written) || findDuplicateJsonKey(doc.toJson(QJsonDocument::Indented)))
        std::abort();
    if (doc.isObject() && !doc.object().isEmpty()) {
        // {"k":null,"k":…} with k the first key as written, however its text is escaped.
        qsizetype end = 2;
        while (end < written.size() && written[end] != '"')
            end += written[end] == '\\' ? 2 : 1;
        const QByteArray key = written.mid(1, end);
        const auto again = findDuplicateJsonKey("{" + key + ":null," + written.mid(1));
        if (!again || again->key != doc.object().begin().key() ||
            again->path != (again->key.isEmpty() ? QStringLiteral("\"\"") : again->key))
            std::abort();
    }
}

void checkRead(const QByteArray& text)
{
    checkDuplicateKeys(text);
    const LayoutJsonResult read = layoutFromJson(text);
    if (!read.ok()) {
        if (!(read.block == LayoutBlock()) || read.error->path.isEmpty() || read.error->reason.isEmpty())
            std::abort();
        return;
    }
    if (findDuplicateJsonKey(text))
        std::abort();
    const int32_t count = read.block.count();
    const QJsonArray windows = QJsonDocument::fromJson(text).object().value(QStringLiteral("windows")).toArray();
    if (count < 1 || count > kMaxWindows || count != windows.size())
        std::abort();
    LayoutBlock loaded;
    if (loadSplitBytes(splitFileBytes(read.block), loaded) != SplitLoadError::None)
        std::abort();
    const LayoutJsonResult again =
        layoutFromJson(QJsonDocument(layoutToJson(read.block)).toJson(QJsonDocument::Compact));
    if (!again.ok() || !(again.block == read.block))
        std::abort();
}

void checkPercentage(const QByteArray& input)
{
    const QString text = QString::fromUtf8(input);
    QJsonObject window;
    window.insert(QStringLiteral("x"), text);
    window.insert(QStringLiteral("y"), 0);
    window.insert(QStringLiteral("w"), QStringLiteral("50%"));
    window.insert(QStringLiteral("h"), QStringLiteral("50%"));
    QJsonObject root;
    root.insert(QStringLiteral("windows"), QJsonArray{window});
    const LayoutJsonResult read = layoutFromJson(root);
    if (!read.ok()) {
        if (read.error->path != u"windows[0].x" || read.error->reason.isEmpty())
            std::abort();
        return;
    }
    const double fraction = read.block.record(0).entry(Axis::X).fraction();
    if (!std::isfinite(fraction))
        std::abort();
    bool nonZeroDigit = false;
    for (QChar c : text)
        nonZeroDigit = nonZeroDigit || (c >= u'1' && c <= u'9');
    if ((fraction == 0) == nonZeroDigit)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    checkRead(input);
    checkPercentage(input);
    return 0;
}
