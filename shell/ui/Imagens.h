#pragma once

#include <QByteArray>
#include <QImage>

namespace shell {

// A picture stored as its file's bytes: read as a Windows bitmap first, else as a JPEG (older
// rows hold either); a null image when it is neither.
QImage FCarregaImagem(const QByteArray &bytes);

} // namespace shell
