// Number reading fuzz target. The whole input, as text, is read as the properties form reads an integer and a
// decimal field, and the result must be what the C library's strtol (saturated to 32 bits) and strtod give in
// the "C" locale, hexadecimal forms aside (the form reads them as 0). The input then drives the form itself:
// its first 72 bytes are the window record it opens, the next five pick the crop type and switch the four
// entries' modes, and its lines fill the four values and the four crop values. Whatever they hold, the form
// refuses on confirmation exactly what the record rules refuse of the record it produced, and asks the screen
// questions of that record.
#include "core/layout/LayoutBlock.h"
#include "core/layout/RecordCodes.h"
#include "core/layout/WindowRules.h"
#include "core/properties/NumberReading.h"
#include "core/properties/WindowForm.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using namespace tessera;

void checkNumbers(const QString& text)
{
    const QByteArray c = text.toUtf8();
    char* end = nullptr;
    const long integer = std::strtol(c.constData(), &end, 10);
    const long low = std::numeric_limits<int32_t>::min();
    const long high = std::numeric_limits<int32_t>::max();
    if (readCInteger(text) != int32_t(integer < low ? low : integer > high ? high : integer))
        std::abort();

    const char* p = c.constData();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const double expected = std::strtod(c.constData(), &end);
    const double read = readCDecimal(text);
    if (hex) {
        if (read != 0)
            std::abort();
        return;
    }
    if (std::isnan(expected) != std::isnan(read))
        std::abort();
    if (!std::isnan(read) && (read != expected || std::signbit(read) != std::signbit(expected)))
        std::abort();
}

void checkForm(const QByteArray& input)
{
    LayoutBlock block;
    const qsizetype recordBytes = std::min<qsizetype>(input.size(), kWindowRecordSize);
    for (qsizetype i = 0; i < recordBytes; ++i)
        block.mutableBytes()[size_t(LayoutBlock::recordOffset(0) + i)] = uint8_t(input[i]);
    const WindowRecord record(block.record(0));
    WindowForm form(0, record);
    const QByteArray choices = input.mid(kWindowRecordSize, 5);
    // A byte past the list's items leaves that list as the record set it.
    if (!choices.isEmpty() && uint8_t(choices[0]) < kCropTypeCount)
        form.selectCropType(uint8_t(choices[0]));
    for (qsizetype i = 1; i < choices.size(); ++i)
        if (uint8_t(choices[i]) < kCoordinateModeCount)
            form.selectMode(Axis(i - 1), uint8_t(choices[i]));
    const QList<QByteArray> lines = input.mid(kWindowRecordSize + 5).split('\n');
    for (qsizetype i = 0; i < lines.size() && i < 8; ++i) {
        QString& field = i < 4 ? form.fields().value[size_t(i)] : form.fields().cropValue[size_t(i - 4)];
        field = QString::fromUtf8(lines[i]);
    }
    for (int a = 0; a < 4; ++a) {
        (void)form.valueReadout(Axis(a));
        (void)form.cropReadout(Axis(a));
    }
    const FormConfirmation confirmed = form.confirm();
    const ConstWindowRecordView read = form.workingCopy().view();
    if (confirmed.refusal != recordRefusal(read))
        std::abort();
    if (!confirmed.refusal && confirmed.questions != screenQuestions(read))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    checkNumbers(QString::fromUtf8(input));
    checkForm(input);
    return 0;
}
