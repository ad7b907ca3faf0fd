#include "base/text.h"

#include <QStringDecoder>

namespace telvo {

QString DecodeText(ByteSpan bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(AsText(bytes));
    return utf8.hasError() ? QString::fromLatin1(AsText(bytes)) : text;
}

}  // namespace telvo
