#include "nfse/abrasf/DocumentoServico.h"

#include "billing/digitacao/NumeracaoPedido.h"
#include "orders/Pedidos.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/financeiro/TitulosReceber.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace nfse {

namespace {

QString S(const char *texto)
{
    return QString::fromUtf8(texto);
}

const Decimal kCem = Decimal::doTexto(u"100");

// An element the city may leave out: its text, or nothing.
std::optional<Decimal> opcional(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    return FValorNFSe(texto);
}

QString linhaObservacao(const char *rotulo, const QString &texto)
{
    QString valor = texto.trimmed();
    valor.replace(QLatin1Char('.'), QLatin1Char(','));
    return QString::fromUtf8(rotulo) + valor + QLatin1Char('\r');
}

} // namespace

Decimal FValorNFSe(const QString &texto)
{
    const auto valor = Decimal::deTexto(texto.trimmed());
    if (!valor)
        throw shell::ErroNegocio(QStringLiteral("'%1' não é um valor válido").arg(texto));
    return *valor;
}

QDate FDataNFSe(const QString &texto)
{
    const QDate data = QDate::fromString(texto.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!data.isValid())
        throw shell::ErroNegocio(QStringLiteral("'%1' não é uma data válida").arg(texto));
    return data;
}

ValoresNFServico FValoresNFServico(TXMLTRetTcCompNfse *comp)
{
    TXMLTRetTcInfNfse *inf = comp->Nfse()->InfNfse();
    TXMLTRetTcValores *valores = inf->Servico()->Valores();
    ValoresNFServico v;
    v.dataEmissao = FDataNFSe(inf->DataEmissao());
    v.dataEmissaoRps = FDataNFSe(inf->DataEmissaoRps());
    v.valorServicos = FValorNFSe(valores->ValorServicos());
    v.valorLiquido = FValorNFSe(valores->ValorLiquidoNfse());
    v.issRetido = valores->IssRetido() == 1;

    // The city computed the ISS: its base, rate and values stand; what it left out follows from
    // what it gave.
    v.baseIss = opcional(valores->BaseCalculo()).value_or(v.valorServicos);
    const auto aliquota = opcional(valores->Aliquota());
    const auto valorIss = opcional(valores->ValorIss());
    if (aliquota)
        v.aliquotaIss = *aliquota * kCem;
    else if (valorIss && v.baseIss != Decimal())
        v.aliquotaIss = (*valorIss * kCem).dividido(v.baseIss, 4);
    v.totalIss = valorIss.value_or(shell::FArredonda(2, v.baseIss * v.aliquotaIss / kCem));
    if (v.issRetido)
        v.valorIssRetido = opcional(valores->ValorIssRetido()).value_or(v.totalIss);

    const QString ir = valores->ValorIr(), pis = valores->ValorPis(), cofins = valores->ValorCofins(),
                  csll = valores->ValorCsll();
    if (auto irrf = opcional(ir)) {
        v.temIrrf = true;
        v.irrf = *irrf;
        v.observacao += linhaObservacao("Valor do IRRF: R$", ir);
    }
    const struct
    {
        const char *rotulo;
        QString texto;
    } retencoes[] = {{"Valor do PIS: R$", pis}, {"Valor do COFINS: R$", cofins}, {"Valor do CSLL: R$", csll}};
    for (const auto &r : retencoes)
        if (auto valor = opcional(r.texto)) {
            v.vlrRetPisCofins += *valor;
            v.observacao += linhaObservacao(r.rotulo, r.texto);
        }
    v.dadosAdic = inf->OutrasInformacoes();
    v.discriminacao = inf->Servico()->Discriminacao();
    return v;
}

IntegracaoDocumento PBuscaIntegracaoDocumento(db::Conexao &conexao, const RpsDocumento &rps)
{
    const db::Resultado r = conexao.consultar(
        S("SELECT TIPOINTEGRACAO, CODINTEGRACAO FROM DOCURECPLU WHERE CODEMPRESA = '00' AND CODCLIENTE = :C "
          "AND TIPODOCTO = :T AND CODDOCTO = :D"),
        {{S("C"), rps.codCliente}, {S("T"), rps.tipoDocto}, {S("D"), rps.codDocto}});
    if (r.vazio())
        return {};
    return {r[0].texto(u"TIPOINTEGRACAO").trimmed(), r[0].texto(u"CODINTEGRACAO").trimmed()};
}

void PGravaPedidoServico(db::Conexao &conexao, const shell::Sessao &sessao, RpsDocumento &rps,
                         const ValoresNFServico &v, const IntegracaoDocumento &integracao,
                         const QDateTime &agora)
{
    rps.codPedido = QString::number(faturamento::FGetCodPedido(conexao)).rightJustified(8, QLatin1Char('0'));
    const QDate movimento = QDate::fromString(sessao.DataMovAtual, QStringLiteral("dd/MM/yyyy"));
    const db::EscopoTransacao escopo(conexao, S("PGravaPedidoServico"));
    const QString tipo = S("51");
    pedidos::PInclui(escopo, pedidos::Tabela::Cabecalho,
                     {{S("CODEMPRESA"), rps.codEmpresa},
                      {S("TIPOPEDIDO"), tipo},
                      {S("CODPEDIDO"), rps.codPedido},
                      {S("CODCLIENTE"), rps.codCliente},
                      {S("DATAPEDIDO"), v.dataEmissaoRps},
                      {S("FATURADO"), S("S")},
                      {S("CODOPER"), rps.codOper},
                      {S("DATAFATURA"), movimento},
                      {S("DATAENTREGA"), movimento},
                      {S("HORAENTREGA"), agora.toString(QStringLiteral("hh:mm"))},
                      {S("TIPOFRETE"), S("1")},
                      {S("TOTALPEDIDO"), v.valorServicos},
                      {S("USUARIO"), sessao.UsuarioAtual},
                      {S("HORA"), agora.toString(QStringLiteral("hh:mm:ss"))},
                      {S("TIPOINTEGRACAOVDA"), integracao.tipo},
                      {S("CODINTEGRACAOVDA"), integracao.codigo}});
    // The item carries the city's ISS rate.
    pedidos::PInclui(escopo, pedidos::Tabela::Itens,
                     {{S("CODEMPRESA"), rps.codEmpresa},
                      {S("TIPOPEDIDO"), tipo},
                      {S("CODPEDIDO"), rps.codPedido},
                      {S("CODCLIENTE"), rps.codCliente},
                      {S("CODPROD"), S("S00001")},
                      {S("CODGRADE"), S("0000")},
                      {S("ALIQISS"), v.aliquotaIss},
                      {S("QUANTIDADE"), std::int64_t(1)},
                      {S("PRECOUNIT"), v.valorServicos},
                      {S("QTDEUNIDPADRAO"), std::int64_t(1)},
                      {S("CFOP"), rps.nop.left(4)},
                      {S("TOTALITEM"), v.valorServicos},
                      {S("TOTALRATEADO"), v.valorServicos}});
    // DESCLIVRE holds 250 characters: the city's text beyond them stays in the stored NFS-e.
    pedidos::PInclui(escopo, pedidos::Tabela::NaoCadastrados,
                     {{S("CODEMPRESA"), rps.codEmpresa},
                      {S("TIPOPEDIDO"), tipo},
                      {S("CODPEDIDO"), rps.codPedido},
                      {S("CODPROD"), S("S00001")},
                      {S("LINHA1"), v.discriminacao.left(50)},
                      {S("DESCLIVRE"), v.discriminacao.left(250)}});
}

faturamento::CabecalhoNota FCabecalhoNFServico(const RpsDocumento &rps, const ValoresNFServico &v,
                                               const QString &numNf, const QString &serie,
                                               const Decimal &aliqIrrfParametro)
{
    faturamento::CabecalhoNota c;
    c.codEmpresa = rps.codEmpresa;
    c.numNf = numNf;
    c.serie = serie;
    c.codPedido = rps.codPedido;
    c.tipoPedido = S("51");
    c.dtEmissao = v.dataEmissao;
    c.codCliente = rps.codCliente;
    c.codOper = rps.codOper;
    c.nop = rps.nop;
    c.tipoFrete = S("1");
    c.fretePorConta = S("1");
    c.cancelado = S("N");
    c.totalNf = v.valorLiquido;
    c.totalAPrazo = v.valorLiquido;
    c.baseIss = v.baseIss;
    c.totalIss = v.totalIss;
    c.aliquotaIss = v.aliquotaIss;
    c.valorIssRetido = v.valorIssRetido;
    c.geraLivro = S("2");
    c.geraLivroIPI = S("2");
    c.irrf = v.irrf;
    c.aliqIrrf = v.temIrrf ? aliqIrrfParametro : Decimal();
    c.vlrRetPisCofins = v.vlrRetPisCofins;
    c.observacao = v.observacao;
    c.dadosAdic = v.dadosAdic;
    return c;
}

faturamento::ItemNota FItemNFServico(const RpsDocumento &rps, const ValoresNFServico &v, const QString &numNf,
                                     const QString &serie)
{
    faturamento::ItemNota i;
    i.codEmpresa = rps.codEmpresa;
    i.numNf = numNf;
    i.serie = serie;
    i.codProd = S("S00001");
    i.codGrade = S("0000");
    i.quantidade = Decimal::doTexto(u"1");
    i.precoUnit = v.valorServicos;
    i.aliqIss = v.aliquotaIss;
    i.codPedido = rps.codPedido;
    i.tipoPedido = S("51");
    i.qtdeUnidPadrao = Decimal::doTexto(u"1");
    i.cfop = rps.nop.left(4);
    return i;
}

void PAtualizaTitulosDocumento(db::Conexao &conexao, const shell::Sessao &sessao, const RpsDocumento &rps,
                               const ValoresNFServico &v, const QString &numNf, const QDateTime &agora)
{
    if (rps.tipoDocto.trimmed() != QLatin1String("DP"))
        return;
    const QString chave =
        S(" WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND TIPODOCTO = 'DP' AND CODDOCTO = :D");
    shell::PTituloDaNotaServico(db::EscopoTransacao(conexao, S("PAtualizaTitulosDocumento")),
                                {rps.codEmpresa, rps.codCliente, S("DP"), rps.codDocto}, numNf,
                                S("51") + rps.codPedido, v.dataEmissao, v.valorLiquido);
    conexao.executar(
        S("UPDATE MOVIREC SET CODDOCTO = :N, TIPODOCTO = 'NF', DT_MOVIMENTO = :DM, DATAHORA = :DH, "
          "VALORMOV = :V") +
            chave,
        {{S("E"), rps.codEmpresa},
         {S("C"), rps.codCliente},
         {S("D"), rps.codDocto},
         {S("N"), numNf},
         {S("DM"), QDate::fromString(sessao.DataMovAtual, QStringLiteral("dd/MM/yyyy"))},
         {S("DH"), agora.toString(QStringLiteral("ddMMyyhhmmss"))},
         {S("V"), v.valorLiquido}});
    for (const char *tabela : {"DOCURECPLU", "DOCUPAGPLU"})
        conexao.executar(
            S("UPDATE %1 SET CODDOCTO = :N, TIPODOCTO = 'NF'").arg(QString::fromLatin1(tabela)) + chave,
            {{S("E"), S("00")}, {S("C"), rps.codCliente}, {S("D"), rps.codDocto}, {S("N"), numNf}});
}

void PGravaNFServico(db::Conexao &conexao, const shell::Sessao &sessao, const RpsDocumento &rps,
                     const ValoresNFServico &v, const QString &numNf, const QString &serie,
                     const Decimal &aliqIrrfParametro, const QDateTime &agora)
{
    const faturamento::CabecalhoNota cabecalho = FCabecalhoNFServico(rps, v, numNf, serie, aliqIrrfParametro);
    faturamento::PGravaCabecalhoNota(conexao, cabecalho);
    faturamento::PGravaItemNotaSaida(conexao, FItemNFServico(rps, v, numNf, serie));
    faturamento::PAtualizaTotaisNota(conexao, cabecalho);
    PAtualizaTitulosDocumento(conexao, sessao, rps, v, numNf, agora);
}

} // namespace nfse
