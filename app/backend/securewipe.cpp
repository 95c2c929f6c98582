/*
 * Wipes secrets with OPENSSL_cleanse, which compilers do not optimise away like memset.
 */
#include "securewipe.h"

#include <openssl/crypto.h>

#include <cstddef>

void secureWipe(QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        OPENSSL_cleanse(bytes.data(), std::size_t(bytes.size()));
    }
    bytes.clear();
}
