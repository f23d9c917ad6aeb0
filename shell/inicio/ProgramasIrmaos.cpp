#include "shell/inicio/ProgramasIrmaos.h"

#include "shell/nucleo/Mensagens.h"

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

void informa(const char *texto)
{
    mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação"), QString::fromUtf8(texto));
}

} // namespace

QString FArquivoIrmao(ProgramaIrmao programa)
{
    return QString::fromLatin1(irmao(programa).arquivo);
}

QStringList FArgumentosIrmao(ProgramaIrmao programa, const Globais &g)
{
    return {QStringLiteral("-Abre=") + QLatin1String(irmao(programa).abre),
            QStringLiteral("-User=") + g.UsuarioAtual, QStringLiteral("-Filial=") + g.CodEmpresaAtual,
            QStringLiteral("-DataMov=") + g.DataMovAtual};
}

bool PIniciaProgramaIrmao(ProgramaIrmao programa, platform::Lancador &lancador, const Globais &g)
{
    const Irmao &i = irmao(programa);
    const QString arquivo = FArquivoIrmao(programa);
    if (lancador.emExecucao(QFileInfo(arquivo).completeBaseName())) {
        informa(i.jaIniciado);
        return false;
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
        informa(i.naoLocalizado);
        return false;
    }
    return true;
}

bool PIniciaCalculadora(platform::Lancador &lancador)
{
    const QString calc = lancador.procuraNoPath(
        {QStringLiteral("gnome-calculator"), QStringLiteral("galculator"), QStringLiteral("kcalc"),
         QStringLiteral("qalculate-gtk"), QStringLiteral("mate-calc"), QStringLiteral("xcalc")});
    if (calc.isEmpty() || !lancador.inicia(calc, {}, false)) {
        informa("Verifique se a Calculadora foi Instalada pelo Windows!");
        return false;
    }
    return true;
}

} // namespace shell
