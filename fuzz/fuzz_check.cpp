// Check engine fuzz target: any file the program opens is checked. The findings are the same on a second run,
// come errors first, then warnings, then notes, and within a severity by first window and code; every finding
// has its code's severity, a text and a line, and names only windows 1 to the count, each once.
#include "core/check/LayoutCheck.h"
#include "core/layout/LayoutBlock.h"
#include "core/layout/SplitFile.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdlib>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tessera;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    LayoutBlock block;
    if (loadSplitBytes(input, block) != SplitLoadError::None)
        return 0;
    const std::vector<Finding> findings = checkLayout(block);
    const std::vector<Finding> again = checkLayout(block);
    if (findings.size() != again.size())
        std::abort();
    const int count = block.count();
    for (size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        if (f.code != again[i].code || f.windows != again[i].windows || f.text != again[i].text ||
            f.detail != again[i].detail)
            std::abort();
        if (f.severity != severityOf(f.code) || f.text.isEmpty() || f.codeText().isEmpty() || findingLine(f).isEmpty())
            std::abort();
        QSet<int> named;
        for (int w : f.windows) {
            if (w < 1 || w > count || named.contains(w))
                std::abort();
            named.insert(w);
        }
        if (i > 0) {
            const Finding& p = findings[i - 1];
            const int pw = p.windows.isEmpty() ? 0 : p.windows.first();
            const int fw = f.windows.isEmpty() ? 0 : f.windows.first();
            if (std::tuple(int(f.severity), fw, int(f.code)) < std::tuple(int(p.severity), pw, int(p.code)))
                std::abort();
        }
    }
    const int total = countFindings(findings, Severity::Error) + countFindings(findings, Severity::Warning) +
        countFindings(findings, Severity::Note);
    if (total != int(findings.size()) || findingLines(findings).size() != qsizetype(findings.size()))
        std::abort();
    return 0;
}
