// The floor for bench_cli_start: the least a Qt Core command-line program does to answer `info` — start Qt Core,
// read the layout file, print its window count and name. Only the process start and the file read are timed.
#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QFile file(QCoreApplication::arguments().value(1));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 8 + 20)
        return 1;
    int32_t count = 0;
    std::memcpy(&count, bytes.constData(), sizeof count);
    std::printf("count %d, name %s\n", count, bytes.mid(8, 20).constData());
    return 0;
}
