#include "core/io/IoResult.h"

#include <QFile>
#include <QFileInfo>

namespace tessera {

IoResult ReadFileStart(const QString& path, qint64 maxBytes, QByteArray& data)
{
    data.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        IoKind kind = IoKind::ReadFailed;
        if (!info.exists())
            kind = IoKind::NotFound;
        else if (!info.isReadable())
            kind = IoKind::NotReadable;
        return {kind, file.error(), file.errorString()};
    }
    data = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        data.clear();
        return {IoKind::ReadFailed, file.error(), file.errorString()};
    }
    return {};
}

} // namespace tessera
