#include "Imagens.h"

#include <QBuffer>
#include <QImageReader>

namespace shell {

QImage FCarregaImagem(const QByteArray &bytes)
{
    for (const char *formato : {"BMP", "JPEG"}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader leitor(&buffer, formato);
        leitor.setDecideFormatFromContent(false);
        const QImage imagem = leitor.read();
        if (!imagem.isNull())
            return imagem;
    }
    return {};
}

} // namespace shell
