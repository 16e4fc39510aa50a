/*
 * Hashes the text once, in the constructor, through a QByteArray that borrows the string's bytes
 * without copying them.
 */
#include "platform/ZRTools/MD5.h"

#include <QByteArray>
#include <QCryptographicHash>

MD5::MD5(const std::string& text)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromRawData(text.data(), static_cast<int>(text.size())), QCryptographicHash::Md5);
    hex_ = digest.toHex().toStdString();
}
