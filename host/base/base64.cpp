/*
 * Encodes bytes as Base64 through Qt, without copying the input first.
 */
#include "host/base/base64.h"

#include <QByteArray>

Util::TString Base64Coder::Encode(std::string_view bytes)
{
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}
