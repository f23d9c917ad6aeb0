#include "pdv/impressao/Gaveta.h"

#include "printing/DestinoImpressao.h"

#include <QFile>

namespace pdv {

QString AbreGavetaClick(const QString &porta)
{
    const QString nome = porta.trimmed().isEmpty() ? QStringLiteral("LPT1") : porta.trimmed();
    const impressao::Destino destino = impressao::resolvePorta(nome);
    const QString falha = QStringLiteral("Não foi possível abrir a gaveta na porta %1.").arg(nome);
    switch (destino.tipo) {
    case impressao::Destino::Dispositivo: {
        // A port with no device behind it is refused, never created as a file.
        QFile dispositivo(destino.caminho);
        if (!dispositivo.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered) ||
            dispositivo.write(kBytesGaveta) != kBytesGaveta.size())
            return falha;
        return {};
    }
    case impressao::Destino::Fila: {
        const QString arquivo =
            impressao::novoArquivoTemporario(QStringLiteral("gaveta"), QStringLiteral(".prn"));
        QFile f(arquivo);
        const bool escrito = !arquivo.isEmpty() && f.open(QIODevice::WriteOnly) &&
                             f.write(kBytesGaveta) == kBytesGaveta.size();
        f.close();
        const bool enviado = escrito && impressao::enviaArquivo(destino, arquivo);
        QFile::remove(arquivo);
        return enviado ? QString() : falha;
    }
    case impressao::Destino::Invalido:
        break;
    }
    return falha;
}

} // namespace pdv
