#include "TamanhoJanela.h"

#include "platform/ArquivoIni.h"
#include "platform/EscritaIni.h"
#include "shell/ui/FrmBasico.h"

namespace shell {

QSize FLeTamanhoJanela(const QString &secao, const QSize &padrao)
{
    const QString &caminho = TFrmBasico::caminhoEstadoJanelas();
    if (caminho.isEmpty())
        return padrao;
    const platform::ArquivoIni ini(caminho);
    const int largura = ini.valor(secao, QStringLiteral("Width")).toInt();
    const int altura = ini.valor(secao, QStringLiteral("Height")).toInt();
    return QSize(largura > 0 ? largura : padrao.width(), altura > 0 ? altura : padrao.height());
}

void PGravaTamanhoJanela(const QString &secao, const QSize &tamanho)
{
    const QString &caminho = TFrmBasico::caminhoEstadoJanelas();
    if (caminho.isEmpty())
        return;
    platform::EscritaIni ini(caminho);
    ini.defineValor(QStringLiteral("Width"), QString::number(tamanho.width()));
    ini.defineValor(QStringLiteral("Height"), QString::number(tamanho.height()));
    ini.gravaSecao(secao);
}

} // namespace shell
