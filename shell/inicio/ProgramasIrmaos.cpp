#include "shell/inicio/ProgramasIrmaos.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

namespace {

struct Irmao
{
    const char *arquivo;
    const char *abre;
    bool oculto;
    const char *jaIniciado;
    const char *naoLocalizado;
};

const Irmao &irmao(ProgramaIrmao p)
{
    static const Irmao ecf{"CorvaneECF.exe", "ECF", false, "O sistema CorvaneECF já foi inicializado!",
                           "O sistema CorvaneECF não foi localizado!\rReinstale-o no mesmo diretório do "
                           "CorvanePosto."};
    static const Irmao conf{
        "Quindar.exe", "CONF", true, "O sistema Trelmo já foi inicializado!",
        "O sistema Trelmo não foi localizado!\rReinstale-o no mesmo diretório do Vextora."};
    return p == ProgramaIrmao::Ecf ? ecf : conf;
}

Recusa informa(const char *texto)
{
    return Recusa::de(QString::fromUtf8(texto), {}, TipoMensagem::Informacao)
        .comTitulo(QStringLiteral("Informação"));
}

} // namespace

QString FArquivoIrmao(ProgramaIrmao programa)
{
    return QString::fromLatin1(irmao(programa).arquivo);
}

QStringList FArgumentosIrmao(ProgramaIrmao programa, const Sessao &g)
{
    return {QStringLiteral("-Abre=") + QLatin1String(irmao(programa).abre),
            QStringLiteral("-User=") + g.UsuarioAtual, QStringLiteral("-Filial=") + g.CodEmpresaAtual,
            QStringLiteral("-DataMov=") + g.DataMovAtual};
}

Recusa PIniciaProgramaIrmao(ProgramaIrmao programa, platform::Lancador &lancador, const Sessao &g)
{
    const Irmao &i = irmao(programa);
    const QString arquivo = FArquivoIrmao(programa);
    if (lancador.emExecucao(QFileInfo(arquivo).completeBaseName())) {
        return informa(i.jaIniciado);
    }
    // Installed under its own name, or without the extension where programs carry none.
    const QString pasta = g.DiretorioExecutavel;
    QString encontrado;
    for (const QString &nome : {arquivo, QFileInfo(arquivo).completeBaseName()}) {
        const QString caminho = pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
        if (lancador.existe(caminho)) {
            encontrado = caminho;
            break;
        }
    }
    if (encontrado.isEmpty() || !lancador.inicia(encontrado, FArgumentosIrmao(programa, g), i.oculto)) {
        return informa(i.naoLocalizado);
    }
    return {};
}

Recusa PIniciaCalculadora(platform::Lancador &lancador)
{
    const QString calc = lancador.procuraNoPath(
        {QStringLiteral("gnome-calculator"), QStringLiteral("galculator"), QStringLiteral("kcalc"),
         QStringLiteral("qalculate-gtk"), QStringLiteral("mate-calc"), QStringLiteral("xcalc")});
    if (calc.isEmpty() || !lancador.inicia(calc, {}, false)) {
        return informa("Verifique se a Calculadora foi Instalada pelo Windows!");
    }
    return {};
}

} // namespace shell
