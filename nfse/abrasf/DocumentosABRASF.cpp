#include "nfse/abrasf/DocumentosABRASF.h"

#include "nfe/validacao/ValidadorXml.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QRegularExpression>

namespace nfse {

namespace {

QString escapa(const QString &texto)
{
    QString r = texto.toHtmlEscaped(); // & < > "
    return r;
}

// A small writer of elements: a declaration of the namespace only where the document carries one.
class Escrita
{
public:
    explicit Escrita(QString ns) : ns_(std::move(ns)) {}

    void abre(const char *nome, bool comNamespace = false,
              const QList<std::pair<const char *, QString>> &atributos = {})
    {
        texto_ += QLatin1Char('<') + QLatin1String(nome);
        if (comNamespace)
            texto_ += QStringLiteral(" xmlns=\"%1\"").arg(ns_);
        for (const auto &[nomeAtributo, valor] : atributos)
            texto_ += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(nomeAtributo), escapa(valor));
        texto_ += QLatin1Char('>');
        abertos_ << QLatin1String(nome);
    }
    void fecha() { texto_ += QStringLiteral("</%1>").arg(abertos_.takeLast()); }
    void elemento(const char *nome, const QString &valor, bool comNamespace = false)
    {
        abre(nome, comNamespace);
        texto_ += escapa(valor);
        fecha();
    }
    // Only a field that was filled goes into the document.
    void opcional(const char *nome, const QString &valor)
    {
        if (!valor.isEmpty())
            elemento(nome, valor);
    }
    void cru(const QString &texto) { texto_ += texto; }
    const QString &texto() const { return texto_; }

private:
    QString ns_;
    QString texto_;
    QStringList abertos_;
};

QString comDeclaracao(const QString &texto)
{
    return QString::fromLatin1(kDeclaracaoXmlNFSe) + texto;
}

bool ehBH(int prefeitura)
{
    return prefeitura != kPrefeituraRio;
}

QString identificador(const faturamento::TObjRPS &rps)
{
    return rps.NumeroRPS() + rps.SerieRPS() + rps.TipoRPS();
}

void servico(Escrita &e, const faturamento::TObjRPS &r)
{
    e.abre("Servico");
    e.abre("Valores");
    e.elemento("ValorServicos", r.ValorServicos());
    e.opcional("ValorDeducoes", r.ValorDeducoes());
    e.opcional("ValorPis", r.ValorPis());
    e.opcional("ValorCofins", r.ValorCofins());
    e.opcional("ValorInss", r.ValorInss());
    e.opcional("ValorIr", r.ValorIr());
    e.opcional("ValorCsll", r.ValorCsll());
    e.elemento("IssRetido", r.IssRetido());
    e.opcional("ValorIss", r.ValorIss());
    e.opcional("ValorIssRetido", r.ValorIssRetido());
    e.opcional("OutrasRetencoes", r.OutrasRetencoes());
    e.elemento("BaseCalculo", r.BaseCalculo());
    e.opcional("Aliquota", r.Aliquota());
    e.opcional("ValorLiquidoNfse", r.ValorLiquidoNfse());
    e.opcional("DescontoIncondicionado", r.DescontoIncondicionado());
    e.opcional("DescontoCondicionado", r.DescontoCondicionado());
    e.fecha();
    e.elemento("ItemListaServico", r.ItemListaServico());
    e.opcional("CodigoCnae", r.CodigoCnae());
    e.elemento("CodigoTributacaoMunicipio", r.CodigoTributacaoMunicipio());
    e.elemento("Discriminacao", r.Discriminacao());
    e.elemento("CodigoMunicipio", r.CodigoMunicipioServico());
    e.fecha();
}

void tomador(Escrita &e, const faturamento::TObjRPS &r, const PrestadorABRASF &prestador)
{
    e.abre("Tomador");
    e.abre("IdentificacaoTomador");
    e.abre("CpfCnpj");
    if (!r.CNPJTomador().isEmpty())
        e.elemento("Cnpj", r.CNPJTomador());
    else
        e.elemento("Cpf", r.CPFTomador());
    e.fecha();
    // The city knows only its own takers' registrations; "ISENTO"/"ISENTA" is no registration.
    const QString inscricao = r.InscricaoMunicipalTomador().trimmed();
    if (!r.InscricaoMunicipalTomador().isEmpty() && inscricao != QLatin1String("ISENTO") &&
        inscricao != QLatin1String("ISENTA") && r.CodigoMunicipioTomador() == prestador.codigoMunicipio)
        e.elemento("InscricaoMunicipal", r.InscricaoMunicipalTomador());
    e.fecha();
    e.elemento("RazaoSocial", r.RazaoSocialTomador());
    e.abre("Endereco");
    e.elemento("Endereco", r.EnderecoTomador());
    e.elemento("Numero", r.NumeroTomador());
    e.opcional("Complemento", r.ComplementoTomador());
    e.elemento("Bairro", r.BairroTomador());
    e.elemento("CodigoMunicipio", r.CodigoMunicipioTomador());
    e.elemento("Uf", r.UFTomador());
    e.elemento("Cep", r.CEPTomador());
    e.fecha();
    e.fecha();
}

} // namespace

QString FNamespaceNFSe(int prefeitura)
{
    return prefeitura == kPrefeituraRio ? QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd")
                                        : QStringLiteral("http://www.abrasf.org.br/nfse.xsd");
}

QString FXmlCabecalhoNFSe(int prefeitura)
{
    Escrita e(FNamespaceNFSe(prefeitura));
    e.abre("cabecalho", true, {{"versao", QStringLiteral("1.00")}});
    e.elemento("versaoDados", QStringLiteral("1.00"));
    e.fecha();
    return comDeclaracao(e.texto());
}

QString FXmlRpsABRASF(int prefeitura, const faturamento::TObjRPS &r, const PrestadorABRASF &prestador)
{
    Escrita e(FNamespaceNFSe(prefeitura));
    e.abre("Rps", prefeitura == kPrefeituraBH);
    e.abre("InfRps", false, {{"Id", identificador(r)}});
    e.abre("IdentificacaoRps");
    e.elemento("Numero", r.NumeroRPS());
    e.elemento("Serie", r.SerieRPS());
    e.elemento("Tipo", r.TipoRPS());
    e.fecha();
    e.elemento("DataEmissao", r.DataEmissao());
    e.elemento("NaturezaOperacao", r.NaturezaOperacao());
    e.opcional("RegimeEspecialTributacao", r.RegimeEspecialTributacao());
    e.elemento("OptanteSimplesNacional", r.OptanteSimplesNacional());
    e.elemento("IncentivadorCultural", r.IncentivadorCultural());
    e.elemento("Status", r.StatusRPS());
    servico(e, r);
    e.abre("Prestador");
    e.elemento("Cnpj", prestador.cnpj);
    e.elemento("InscricaoMunicipal", prestador.inscricaoMunicipal);
    e.fecha();
    tomador(e, r, prestador);
    e.fecha();
    e.fecha();
    return e.texto();
}

QString FSemDeclaracaoXml(const QString &texto)
{
    static const QRegularExpression declaracao(QStringLiteral(R"(^\x{FEFF}?\s*<\?xml[^>]*\?>\s*)"));
    QString t = texto;
    t.remove(declaracao);
    while (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    return t;
}

QString FXmlListaRps(int prefeitura, const QStringList &rps)
{
    const QString abertura = prefeitura == kPrefeituraRio
                                 ? QStringLiteral("<ListaRps>")
                                 : QStringLiteral("<ListaRps xmlns=\"%1\" >").arg(FNamespaceNFSe(prefeitura));
    QString corpo;
    for (const QString &texto : rps)
        corpo += FSemDeclaracaoXml(texto);
    return abertura + corpo + QStringLiteral("</ListaRps>");
}

QString FRaizLoteRps(int prefeitura, int quantidadeRps)
{
    return prefeitura == kPrefeituraBH && quantidadeRps <= 3 ? QStringLiteral("GerarNfseEnvio")
                                                             : QStringLiteral("EnviarLoteRpsEnvio");
}

QString FXmlLoteRpsABRASF(int prefeitura, const QString &numeroLote, int quantidadeRps,
                          const PrestadorABRASF &prestador, const QString &listaRps)
{
    const bool bh = ehBH(prefeitura);
    const QByteArray raiz = FRaizLoteRps(prefeitura, quantidadeRps).toLatin1();
    Escrita e(FNamespaceNFSe(prefeitura));
    e.abre(raiz.constData(), true);
    if (bh)
        e.abre("LoteRps", false, {{"Id", numeroLote}, {"versao", QStringLiteral("1.00")}});
    else
        e.abre("LoteRps", false, {{"Id", numeroLote}});
    e.elemento("NumeroLote", numeroLote, bh);
    e.elemento("Cnpj", prestador.cnpj, bh);
    e.elemento("InscricaoMunicipal", prestador.inscricaoMunicipal, bh);
    e.elemento("QuantidadeRps", QString::number(quantidadeRps), bh);
    e.cru(listaRps);
    e.fecha();
    e.fecha();
    return comDeclaracao(e.texto());
}

QString FXmlConsultaLoteABRASF(int prefeitura, bool situacao, const PrestadorABRASF &prestador,
                               const QString &protocolo)
{
    Escrita e(FNamespaceNFSe(prefeitura));
    e.abre(situacao ? "ConsultarSituacaoLoteRpsEnvio" : "ConsultarLoteRpsEnvio", true);
    e.abre("Prestador");
    e.elemento("Cnpj", prestador.cnpj);
    e.elemento("InscricaoMunicipal", prestador.inscricaoMunicipal);
    e.fecha();
    e.elemento("Protocolo", protocolo, prefeitura != kPrefeituraRio);
    e.fecha();
    return comDeclaracao(e.texto());
}

QString FXmlCancelamentoABRASF(int prefeitura, const QString &numeroNFSe, const PrestadorABRASF &prestador)
{
    Escrita e(FNamespaceNFSe(prefeitura));
    e.abre("CancelarNfseEnvio", true);
    e.abre("Pedido", true);
    e.abre("InfPedidoCancelamento", true, {{"Id", QStringLiteral("pedidocancelamento_") + numeroNFSe}});
    e.abre("IdentificacaoNfse");
    e.elemento("Numero", numeroNFSe);
    e.elemento("Cnpj", prestador.cnpj);
    e.elemento("InscricaoMunicipal", prestador.inscricaoMunicipal);
    e.elemento("CodigoMunicipio", prestador.codigoMunicipio);
    e.fecha();
    e.elemento("CodigoCancelamento", QStringLiteral("2"), true);
    e.fecha();
    e.fecha();
    e.fecha();
    return comDeclaracao(e.texto());
}

QString FEsquemaPrincipalNFSe(int prefeitura, const QString &pastaEsquemas)
{
    if (prefeitura == kPrefeituraBH)
        return pastaEsquemas + QStringLiteral("/nfse-abrasf-bh/nfse.xsd");
    if (prefeitura == kPrefeituraRio)
        return pastaEsquemas + QStringLiteral("/nfse-rio/nfse_pcrj_v01.xsd"); // imports the types' schema
    return {};
}

void PValidaXMLNFSe(int prefeitura, const QString &texto, const QString &pastaEsquemas)
{
    const QString esquema = FEsquemaPrincipalNFSe(prefeitura, pastaEsquemas);
    if (esquema.isEmpty())
        return;
    const QByteArray bytes = texto.toUtf8();
    const QStringList erros = nfe::FErrosEsquema(bytes, esquema);
    if (erros.isEmpty())
        return;
    static const QRegularExpression forma(QStringLiteral(R"(^linha (\d+), coluna (\d+): (.*)$)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = forma.match(erros.first());
    if (!m.hasMatch())
        throw shell::ErroNegocio(
            kMsgErroValidacaoXml.arg(QStringLiteral("0"), QStringLiteral("0"), erros.first(), QString()));
    const int linha = m.captured(1).toInt();
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    const QString fonte = linha >= 1 && linha <= linhas.size() ? linhas.at(linha - 1) : QString();
    throw shell::ErroNegocio(
        kMsgErroValidacaoXml.arg(m.captured(1), m.captured(2), m.captured(3).trimmed(), fonte));
}

} // namespace nfse
