// libFuzzer entry (AFL++ may drive the same one): any bytes as a supplier's file, through the load
// of both layouts, the validation against the published schemas, the checks of the file and every
// accessor of the 2.00 reader. A crash, a leak, a hang or an exception other than the binding's
// error fails; a refused file must end with one of the reader's own messages.
//
// "-escreve_sementes=DIR" writes the seed files (the tests' fixtures) into DIR and ends.
#include "purchases/importanfe/ConfereArquivo.h"
#include "purchases/importanfe/ImportaNFe.h"
#include "purchases/importanfe/LeitorNFe.h"

#include "nfe/ligacao/tests/NFeProcGerada.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class Parametros : public compras::IParametrosImportacaoNFe
{
public:
    QString FPortalFiscal(const QString &) override { return QString::fromLatin1(nfe::kNamespaceNfe); }
    std::optional<compras::LeiauteImportacao> FLeiaute(const QString &, const QString &versao) override
    {
        if (versao == u"2.00")
            return compras::LeiauteImportacao{QStringLiteral(IMPORTANFE_ESQUEMAS "/nfe-PL_006s"), 1};
        if (versao == u"1.10")
            return compras::LeiauteImportacao{QStringLiteral(IMPORTANFE_ESQUEMAS "/nfe-PL_005f"), 2};
        return std::nullopt;
    }
    QStringList FArquivosXsd(int codigo) override
    {
        return {codigo == 1 ? QStringLiteral("procNFe_v2.00.xsd") : QStringLiteral("procNFe_v1.10.xsd")};
    }
};

void confereMensagem(const QString &msg)
{
    static const char *const prefixos[] = {
        "Nenhum arquivo informado",
        "Arquivo inválido para importação!",
        "NF escolhida para a importação",
        "O sistema não esta configurado",
        "Erro ao carregar os XSD's: ",
        "Erro ao carregar o XML. ",
        "Erro na linha ",
    };
    if (msg.isEmpty())
        return;
    for (const char *p : prefixos)
        if (msg.startsWith(QString::fromUtf8(p)))
            return;
    std::fprintf(stderr, "mensagem fora das do leitor: %s\n", msg.toUtf8().constData());
    std::abort();
}

void leTudo(compras::TClassNFeImportaXML &l)
{
    using G = compras::TClassNFeImportaXML::GrupoIcms;
    using C = compras::TClassNFeImportaXML::CampoIcms;
    (void)l.FEmitCNPJ(), l.FEmitCPF(), l.FEmitCMun(), l.FEmitXMun(), l.FEmitUF(), l.FEmitXNome(),
        l.FEmitXFant();
    (void)l.FEmitXLgr(), l.FEmitNro(), l.FEmitXBairro(), l.FEmitCEP(), l.FEmitFone(), l.FEmitIE();
    (void)l.FTranspCNPJ(), l.FTranspCPF(), l.FTranspModFrete(), l.FTranspXMun(), l.FTranspUF(),
        l.FTranspXNome();
    (void)l.FTranspXEnder(), l.FTranspIE(), l.FIdeNNF(), l.FIdeDEmi(), l.FIdeSerie(), l.FIdeMod(),
        l.FIdeHSaiEnt();
    (void)l.FTotalVNF(), l.FTotalVBC(), l.FTotalVICMS(), l.FTotalVST(), l.FTotalVFrete(), l.FTotalVDesc();
    (void)l.FTotalVIPI(), l.FTotalVOutro();
    const int itens = std::min(l.FDetCount(), 50);
    for (int i = 0; i < itens; ++i) {
        (void)l.FDetVUnCom(i), l.FDetVProd(i), l.FDetQCom(i), l.FDetCProd(i), l.FDetUCom(i), l.FDetXProd(i);
        (void)l.FDetCFOP(i), l.FDetIPIVIPI(i), l.FDetIPIPIPI(i), l.FDetICMSOrigCST(i), l.FDetIndTot(i);
        for (G g : {G::g00, G::g10, G::g20, G::g30, G::g40, G::g51, G::g60, G::g70, G::g90})
            for (C c : {C::orig, C::CST, C::vBC, C::pRedBC, C::pICMS, C::vICMS, C::vBCST, C::vICMSST})
                (void)l.FDetIcms(i, g, c);
        l.PSetDetCProd(i, QStringLiteral("000001"));
        l.PSetDetVUnCom(i, QStringLiteral("1.00"));
        l.PSetDetQCom(i, QStringLiteral("1.0000"));
    }
    const int dups = std::min(l.FDupCount(), 50);
    for (int i = 0; i < dups; ++i)
        (void)l.FDupDVenc(i), l.FDupVDup(i), l.FDupNDup(i);
}

QTemporaryDir &pasta()
{
    static QTemporaryDir dir;
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    for (int i = 1; i < *argc; ++i) {
        const char *marca = "-escreve_sementes=";
        if (std::strncmp((*argv)[i], marca, std::strlen(marca)) != 0)
            continue;
        const QDir destino(QString::fromLocal8Bit((*argv)[i] + std::strlen(marca)));
        QDir().mkpath(destino.path());
        int n = 0;
        for (auto leiaute : {teste::Leiaute::v110, teste::Leiaute::v200})
            for (int itens : {0, 1, 3}) {
                QFile f(destino.filePath(QStringLiteral("semente%1.xml").arg(++n)));
                if (f.open(QIODevice::WriteOnly))
                    f.write(teste::nfeProcGerada(leiaute, itens));
            }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QByteArray xml(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
    const QString arquivo = pasta().filePath(QStringLiteral("entrada.xml"));
    {
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            std::abort();
        f.write(xml);
    }

    Parametros parametros;
    compras::TClassNFeImportaXML validacao;
    QString msg;
    validacao.FValidaArquivo(parametros, QStringLiteral("entrada.xml"), QStringLiteral("01"),
                             pasta().path() + QLatin1Char('/'), msg);
    confereMensagem(msg);
    (void)validacao.FVersaoLayout();
    validacao.PCarregaXML(arquivo, msg);
    confereMensagem(msg);

    (void)compras::FConfereArquivoFornecedor(xml, QStringLiteral("98765432000198"));
    (void)compras::FConfereArquivoFornecedor(xml, QStringLiteral("98765432000198"),
                                             compras::OrigemArquivo::Transferencia);
    try {
        compras::TClassNFeImportaXMLv200 leitor(arquivo);
        leTudo(leitor);
    } catch (const nfe::ErroXml &) {
        // the binding's own refusal of a file or an element holding children instead of text
    }
    return 0;
}
