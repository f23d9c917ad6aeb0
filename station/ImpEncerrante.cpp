#include "ImpEncerrante.h"

#include "printing/ListaCadastroTexto.h"
#include "shell/db/Resultado.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "station/ParametrosSql.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

namespace posto {

using shell::FAlinhaDireita;
using shell::FAlinhaEsquerda;
using shell::FEspacos;
using shell::FFormataNumero;
using shell::FReplica;

const char *const kMsgSemLeituraAutomatica = "Não houve leitura automatica de encerrantes neste turno!";

namespace {

using impressao::TPrintFast;

void linha(TPrintFast &pf, const QString &texto)
{
    pf.PEscreve(texto, 0, true);
}

QString numero(const char *mascara, const Decimal &v, int largura)
{
    return FAlinhaDireita(FFormataNumero(QString::fromLatin1(mascara), v), largura);
}

} // namespace

std::vector<LeituraAutomatica> FLeiturasAutomaticas(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QStringList &controles)
{
    ParametrosSql p{{QStringLiteral("PCODEMPRESA"), codEmpresa}};
    const QString sql =
        QStringLiteral("SELECT M.CODTURNO, M.CODBICO, M.ENCERRANTEINI, M.ENCERRANTEFIM, M.SAIDA, "
                       "M.DATALEITURA, M.HORALEITURA, B.DESCRICAO FROM MVENCERRANTES M "
                       "INNER JOIN BOMBAS B ON B.CODEMPRESA = M.CODEMPRESA AND B.CODBICO = M.CODBICO "
                       "WHERE M.CODEMPRESA = :PCODEMPRESA AND M.CODTURNO ") +
        FListaIn(controles, QStringLiteral("C"), p) + QStringLiteral(" ORDER BY M.CODBICO, M.CODTURNO");
    std::vector<LeituraAutomatica> r;
    for (const db::Linha &l : executaSql(conexao, sql, p)) {
        LeituraAutomatica a;
        a.codTurno = l.texto(u"CODTURNO");
        a.codBico = l.texto(u"CODBICO");
        a.descricao = l.texto(u"DESCRICAO");
        a.inicial = l.decimal(u"ENCERRANTEINI");
        a.final = l.decimal(u"ENCERRANTEFIM");
        a.saida = l.decimal(u"SAIDA");
        a.dataLeitura = l.data(u"DATALEITURA");
        a.horaLeitura = l.texto(u"HORALEITURA");
        r.push_back(a);
    }
    return r;
}

shell::Recusa FHaLeiturasAutomaticas(const std::vector<LeituraAutomatica> &leituras)
{
    if (!leituras.empty())
        return {};
    return shell::Recusa::de(QString::fromUtf8(kMsgSemLeituraAutomatica), {}, shell::TipoMensagem::Informacao)
        .comTitulo(QStringLiteral("Informação"));
}

void PPreparaEncerrantesAutomaticos(TPrintFast &pf, const QString &nomeFilial, const QString &tituloSistema)
{
    impressao::PCabecalhoLista(pf, kLarguraEncerrantes, QStringLiteral("ENCERRANTES AUTOMATICOS"), nomeFilial,
                               tituloSistema);
}

void PEscreveEncerrantesAutomaticos(TPrintFast &pf, const std::vector<LeituraAutomatica> &leituras,
                                    const QString &dataAbertura, const QString &codTurno,
                                    const QString &descricaoTurno)
{
    linha(pf, QStringLiteral("DATA.ABERTURA.: ") + dataAbertura);
    linha(pf, QStringLiteral("TURNO.........: ") + codTurno + QLatin1Char('-') + descricaoTurno);
    linha(pf, QString());
    linha(pf, QString());
    const LeituraAutomatica &primeira = leituras.front();
    linha(pf, QStringLiteral("DATA/HORA DE LEITURA DOS ENCERRANTES: ") +
                  primeira.dataLeitura.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                  primeira.horaLeitura + QLatin1Char('h'));
    linha(pf, QString());
    linha(pf, QString());
    linha(pf, FReplica(QStringLiteral("-"), 84));
    linha(pf, QStringLiteral(
                  "BICO    PRODUTO                            INICIAL          FINAL              SAIDA"));
    linha(pf, FReplica(QStringLiteral("="), 84));
    for (const LeituraAutomatica &a : leituras)
        linha(pf, a.codBico + QStringLiteral("   ") + FAlinhaEsquerda(a.descricao, 27) +
                      numero("##########0.000", a.inicial, 15) + numero("##########0.000", a.final, 15) +
                      numero("##############0.000", a.saida, 19));
    linha(pf, FReplica(QStringLiteral("="), 84));
}

} // namespace posto

namespace posto {

namespace {

using C = CampoFrentista;

void escreve(TPrintFast &pf, const QString &texto, int coluna, bool fim = false)
{
    pf.PEscreve(texto, coluna, fim);
}

// A title underlined with as many dashes as it has letters.
void sublinhado(TPrintFast &pf, const QString &titulo)
{
    linha(pf, titulo);
    linha(pf, FReplica(QStringLiteral("-"), int(titulo.size())));
}

// A row of column captions, each at its column; the last one ends the line.
void colunas(TPrintFast &pf, std::initializer_list<std::pair<const char *, int>> titulos)
{
    int resta = int(titulos.size());
    for (const auto &[titulo, coluna] : titulos)
        escreve(pf, QString::fromLatin1(titulo), coluna, --resta == 0);
}

QString mascara(const char *m, const Decimal &v)
{
    return FFormataNumero(QString::fromLatin1(m), v);
}

void cabecalhoEncerramento(TPrintFast &pf, const Encerramento &e)
{
    linha(pf, QStringLiteral("DATA...: ") + e.dtEncerra.toString(QStringLiteral("dd/MM/yyyy")));
    linha(pf, QStringLiteral("HORA...: ") + e.hrEncerra);
    linha(pf, QStringLiteral("TURNO..: ") + e.codTurno + QStringLiteral(" - ") + e.descricaoTurno);
}

void valor(TPrintFast &pf, const char *rotulo, const char *m, const Decimal &v)
{
    linha(pf, QString::fromUtf8(rotulo) + mascara(m, v));
}

// The cash summaries' lines of the attendants' fields, in the order printed.
const std::pair<const char *, CampoFrentista> kFormasDoCaixa[] = {
    {"DINHEIRO", C::Dinheiro},
    {"CARTAO", C::Cartao},
    {"CHEQUE", C::Cheque},
    {"PRE-DATADO", C::PreDatado},
    {"CONVENIO", C::Convenio},
    {"TICKETS", C::Tickets},
    {"RECEBER", C::Prazo},
    {"CARTA FRETE", C::CartaFrete},
    {"CTF", C::CTF},
    {"VALES", C::Vales},
    {"DESPESAS EM DINHEIRO", C::DespDinheiro},
    {"DESPESAS EM CH. TROCO", C::DespChequeTroco},
};
const std::pair<const char *, CampoFrentista> kEntradasDoCaixa[] = {
    {"(+)SUPRIMENTO", C::Suprimento},
    {"(+)CHEQUE TROCO", C::ChequeTroco},
    {"(+)RECEBIMENTO DINHEIRO", C::RecDinheiro},
    {"(+)RECEBIMENTO CHEQUES", C::RecCheque},
    {"(+)RECEBIMENTO CHEQUES PRE", C::RecPreDatado},
    {"(+)RECEBIMENTO CARTA FRETE", C::RecCartaFrete},
    {"(+)RECEBIMENTO CARTAO", C::RecCartao},
};
const std::pair<const char *, CampoFrentista> kSaidasDoCaixa[] = {
    {"(-)TROCO REC. CH. TROCO", C::RecChequeTroco},
    {"(-)TROCO REC. DINHEIRO", C::RecDinheiroTroco},
    {"(-)SANGRIA", C::Sangria},
};

// Each field's line: its label dotted out to `largura` (with ": "), its value through `m`.
template <typename Valores>
void camposDoCaixa(TPrintFast &pf, const Valores &v, int largura, const char *m,
                   std::span<const std::pair<const char *, CampoFrentista>> campos)
{
    for (const auto &[rotulo, campo] : campos)
        linha(pf, QString::fromLatin1(rotulo).leftJustified(largura - 2, QLatin1Char('.')) +
                      QStringLiteral(": ") + mascara(m, v[campo]));
}

} // namespace

Decimal VendaCaixa::vlrUnit() const
{
    // A product with no litres prints 0 instead of dividing by zero.
    if (litros == Decimal())
        return Decimal();
    return (vlrDesc + totalItem) / litros;
}

Decimal VendasCaixa::total() const
{
    Decimal s = outros;
    for (const VendaCaixa &v : combustiveis)
        s += v.totalItem;
    return s;
}

std::vector<CaixaEncerrante> FCaixasEncerramento(db::Conexao &conexao, const Encerramento &e)
{
    db::Resultado mv;
    shell::FiltroMvTurno f;
    f.CodEmpresa = e.codEmpresa;
    f.DtMovimento = e.dtAbertura.toString(QStringLiteral("dd/MM/yyyy"));
    f.HrFechamento = e.hrEncerra;
    f.Status = QStringLiteral("S");
    f.CodTurno = e.codTurno;
    std::vector<CaixaEncerrante> r;
    // Without a date or time every closed opening would match: nothing is the closing's then.
    if (!e.dtAbertura.isValid() || e.hrEncerra.isEmpty())
        return r;
    shell::FAbreMvTurno(conexao, mv, f);
    for (const db::Linha &l : mv)
        r.push_back({l.texto(u"CODVENDEDOR"), l.texto(u"NOME").trimmed(), l.texto(u"CONTROLE")});
    return r;
}

QString FSqlCuponsCom(const QString &codEmpresa, const QStringList &controles, const char *coluna,
                      ParametrosSql &p)
{
    // The branch in each control's own term: with it apart the engine may take the branch's
    // index alone (every coupon it ever had) while the statistics know no better.
    p.emplace_back(QStringLiteral("PE"), codEmpresa);
    QStringList termos;
    for (const QString &m : FMarcadores(controles, QStringLiteral("C"), p))
        termos << QStringLiteral("(ENCERRA.CODEMPRESA = :PE AND ENCERRA.CONTROLE = %1)").arg(m);
    return QStringLiteral("SELECT ENCERRA.PDV, ENCERRA.CUPOM, ENCERRA.PLACA, ENCERRA.%1 AS VALOR, "
                          "CLIENTE.NOME FROM ENCERRA LEFT JOIN CLIENTE ON ENCERRA.CODCLIENTE = "
                          "CLIENTE.CODCLIENTE WHERE (%2) AND "
                          "COALESCE(ENCERRA.CANCELADO, 'N') <> 'S' AND ENCERRA.%1 > 0 "
                          "ORDER BY ENCERRA.CUPOM ASC, CLIENTE.NOME ASC")
        .arg(QLatin1String(coluna), termos.join(QStringLiteral(" OR ")));
}

QString FSqlVendasCaixa()
{
    return QStringLiteral(
               "SELECT VENDPDV.CODPROD, PRODUTO.DESCRICAO, VENDPDV.VLRUNIT, "
               "SUM(VENDPDV.LITRAGEMBOMBA) AS LITROS, SUM(COALESCE(VENDPDV.VLRDESC, 0)) AS VLRDESC, "
               "SUM(FLOOR(((VENDPDV.QUANTIDADE * VENDPDV.VLRUNIT) - COALESCE(VENDPDV.VLRDESC, 0)) * "
               "100) / 100.00) AS TOTALITEM ") +
           FItensCuponsTurno({QStringLiteral(":PC")}, {QStringLiteral(":PA")}) +
           QStringLiteral(" AND PRODUTO.CODGRUPO = :PG GROUP BY VENDPDV.CODPROD, PRODUTO.DESCRICAO, "
                          "VENDPDV.VLRUNIT ORDER BY VENDPDV.CODPROD, VENDPDV.VLRUNIT");
}

VendasCaixa FVendasCaixa(db::Conexao &conexao, const QString &codEmpresa, const QString &controle,
                         const ParametrosEncerrante &p)
{
    VendasCaixa r;
    const QString sql = FSqlVendasCaixa();
    for (const db::Linha &l : executaSql(conexao, sql,
                                         {{QStringLiteral("PE"), codEmpresa},
                                          {QStringLiteral("PC"), controle},
                                          {QStringLiteral("PA"), controle},
                                          {QStringLiteral("PG"), p.grupoCombustivel}}))
        r.combustiveis.push_back({l.texto(u"CODPROD"), l.texto(u"DESCRICAO"), l.decimal(u"LITROS"),
                                  l.decimal(u"VLRDESC"), l.decimal(u"TOTALITEM")});
    if (p.lerVendasEnc) {
        const QString pedidos = QStringLiteral(
            "SELECT PEDIDOC.TIPOPEDIDO, SUM(PEDIDOI.TOTALITEM) AS TOTALITEM, SUM(PEDIDOI.TOTALRATEADO) AS "
            "TOTALRATEADO FROM PEDIDOC JOIN PEDIDOI ON (PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND "
            "PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO) LEFT JOIN "
            "PRODUTO ON (PRODUTO.CODPROD = PEDIDOI.CODPROD) WHERE PEDIDOC.CODEMPRESA = :PE AND "
            "COALESCE(PEDIDOC.FATURADO, '') <> 'X' AND PEDIDOC.CONTROLE = :PC AND (PRODUTO.CODGRUPO IS NULL "
            "OR PRODUTO.CODGRUPO <> :PG) GROUP BY PEDIDOC.TIPOPEDIDO");
        for (const db::Linha &l : executaSql(conexao, pedidos,
                                             {{QStringLiteral("PE"), codEmpresa},
                                              {QStringLiteral("PC"), controle},
                                              {QStringLiteral("PG"), p.grupoCombustivel}}))
            r.outros += l.texto(u"TIPOPEDIDO") == QLatin1String("56") ? l.decimal(u"TOTALITEM")
                                                                      : l.decimal(u"TOTALRATEADO");
    }
    return r;
}

void PPreparaRelatorioEncerrante(TPrintFast &pf, const QString &nomeFilial, const QString &tituloSistema)
{
    impressao::PCabecalhoLista(pf, kLarguraEncerrantes, QStringLiteral("RELATORIO DE ENCERRANTE"), nomeFilial,
                               tituloSistema);
}

void PEscreveRelatorioGeral(TPrintFast &pf, const Encerramento &e)
{
    const QString traco = FReplica(QStringLiteral("-"), kLarguraEncerrantes);
    cabecalhoEncerramento(pf, e);
    linha(pf, FReplica(QStringLiteral("="), kLarguraEncerrantes));
    sublinhado(pf, QStringLiteral("BOMBAS/BICOS"));
    colunas(pf,
            {{"BICO", 0}, {"PRODUTO", 8}, {"INICIAL", 65}, {"FINAL", 89}, {"AFERICAO", 108}, {"SAIDA", 133}});
    linha(pf, traco);
    const char *mLitros = "##,###,###,###,##0.000";
    for (const LinhaBico &b : e.bicos) {
        escreve(pf, b.codBico, 0);
        escreve(pf, b.produto.left(40), 8);
        escreve(pf, mascara(mLitros, b.inicial), 50);
        escreve(pf, mascara(mLitros, b.final), 70);
        escreve(pf, mascara(mLitros, b.afericao), 90);
        escreve(pf, mascara(mLitros, b.saida), 105, true);
    }
    linha(pf, QString());
    sublinhado(pf, QStringLiteral("TOTALIZACAO DOS PRODUTOS"));
    colunas(pf, {{"CODIGO", 0},
                 {"PRODUTO", 8},
                 {"QUANTIDADE", 52},
                 {"VLR. UNIT", 69},
                 {"VLR. DESC", 85},
                 {"TOTAL BOMBA", 98},
                 {"TOTAL ECF", 115}});
    linha(pf, traco);
    for (const LinhaProduto &l : e.produtos) {
        escreve(pf, l.codProd, 0);
        escreve(pf, l.descricao.left(40), 8);
        escreve(pf, FAlinhaDireita(l.quantidade.texto(3, QLatin1Char(',')), 12), 50);
        escreve(pf, mascara("#,###,##0.000", l.vlrUnit), 65);
        escreve(pf, mascara("###,###,##0.00", l.vlrDesc), 80);
        escreve(pf, mascara("###,###,##0.00", l.quantidade * l.vlrUnit - l.vlrDesc), 95);
        escreve(pf, mascara("###,###,##0.00", l.totalItem), 110, true);
    }
    const TotaisEncerrante &t = e.totais;
    const char *m = "#,###,##0.00";
    const QString menos44 = FReplica(QStringLiteral("-"), 44), igual44 = FReplica(QStringLiteral("="), 44);
    linha(pf, QString());
    linha(pf, QStringLiteral("ENCERRAMENTO DO CAIXA"));
    linha(pf, menos44);
    camposDoCaixa(pf, t, 32, m, kFormasDoCaixa);
    linha(pf, menos44);
    valor(pf, "(+)TOTAL MOVIMENTO TURNO......: ", m, t.movimento);
    camposDoCaixa(pf, t, 32, m, kEntradasDoCaixa);
    linha(pf, menos44);
    const Decimal subTotal = t.movimento + t[C::Suprimento] + t[C::ChequeTroco] + t[C::RecDinheiro] +
                             t[C::RecCheque] + t[C::RecPreDatado] + t[C::RecCartaFrete] + t[C::RecCartao];
    valor(pf, "   SUB-TOTAL..................: ", m, subTotal);
    linha(pf, igual44);
    camposDoCaixa(pf, t, 32, m, kSaidasDoCaixa);
    linha(pf, igual44);
    valor(pf, "(+)TOTAL DO MOVIMENTO ECF.....: ", m, t.movimento);
    valor(pf, "(-)TOTAL DO CAIXA.............: ", m, t.caixa);
    valor(pf, "DIFERENÇA.....................: ", m, t.diferenca);
    linha(pf, igual44);
    linha(pf, QString());
    valor(pf, "(+)TOTAL DO MOVIMENTO ECF.....: ", m, t.movimento);
    valor(pf, "(-)TOTAL DE VENDA NA BOMBA....: ", m, t.movimentoAux);
    valor(pf, "DIFERENÇA ECF-BOMBA...........: ", m, t.movimento - t.movimentoAux);
    linha(pf, igual44);
    if (t[C::ConsumoProprio] > Decimal())
        valor(pf, "CONSUMO PROPRIO...............: ", m, t[C::ConsumoProprio]);
}

void PEscreveRelatorioCaixa(TPrintFast &pf, const Encerramento &e, const CaixaEncerrante &caixa,
                            const VendasCaixa &vendas, const Frentista &f)
{
    cabecalhoEncerramento(pf, e);
    linha(pf, QString());
    linha(pf, QStringLiteral("FRENTISTA/VENDEDOR: ") + caixa.codVendedor + QLatin1Char(' ') + caixa.nome);
    linha(pf, QString());
    sublinhado(pf, QStringLiteral("TOTALIZACAO DOS PRODUTOS"));
    colunas(pf, {{"CODIGO", 0},
                 {"PRODUTO", 8},
                 {"QUANTIDADE", 52},
                 {"VLR. UNIT", 67},
                 {"VLR. DESC", 85},
                 {"TOTAL ITEM", 100}});
    linha(pf, FReplica(QStringLiteral("-"), kLarguraEncerrantes));
    for (const VendaCaixa &v : vendas.combustiveis) {
        escreve(pf, v.codProd, 0);
        escreve(pf, v.descricao, 8);
        escreve(pf, FAlinhaDireita(mascara("#######0.000", v.litros), 12), 50);
        escreve(pf, FAlinhaDireita(mascara("#######0.000", v.vlrUnit()), 12), 65);
        escreve(pf, FAlinhaDireita(mascara("#######0.00", v.vlrDesc), 15), 80);
        escreve(pf, FAlinhaDireita(mascara("#######0.00", v.totalItem), 15), 95, true);
    }
    const char *m = "######0.00";
    const QString menos39 = FReplica(QStringLiteral("-"), 39), igual39 = FReplica(QStringLiteral("="), 39);
    const Decimal s = vendas.total(), consumo = f[C::ConsumoProprio];
    linha(pf, QString());
    linha(pf, QString());
    linha(pf, QStringLiteral("ENCERRAMENTO DO CAIXA POR FRENTISTA"));
    linha(pf, menos39);
    camposDoCaixa(pf, f, 29, m, kFormasDoCaixa);
    linha(pf, menos39);
    valor(pf, "(+)TOTAL VENDA FRENTISTA...: ", m, s - consumo);
    camposDoCaixa(pf, f, 29, m, kEntradasDoCaixa);
    linha(pf, menos39);
    const Decimal subTotal = s + f[C::Suprimento] + f[C::ChequeTroco] + f[C::RecDinheiro] + f[C::RecCheque] +
                             f[C::RecPreDatado] + f[C::RecCartaFrete] + f[C::RecCartao] - consumo;
    valor(pf, "   SUB-TOTAL...............: ", m, subTotal);
    linha(pf, igual39);
    camposDoCaixa(pf, f, 29, m, kSaidasDoCaixa);
    linha(pf, igual39);
    const Decimal movimento = subTotal - f[C::RecChequeTroco] - f[C::RecDinheiroTroco] - f[C::Sangria];
    valor(pf, "(+)TOTAL DO MOVIMENTO......: ", m, movimento);
    valor(pf, "(-)TOTAL DO CAIXA..........: ", m, f.total());
    valor(pf, "DIFERENCA..................: ", m, f.total() - movimento);
    linha(pf, igual39);
    if (consumo > Decimal())
        valor(pf, "CONSUMO PROPRIO............: ", m, consumo);
}

void PEscreveRelatoriosPorCaixa(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e,
                                const ParametrosEncerrante &p)
{
    for (const CaixaEncerrante &c : FCaixasEncerramento(conexao, e)) {
        Frentista f;
        for (const Frentista &x : e.frentistas)
            if (x.codVendedor == c.codVendedor)
                f = x;
        PEscreveRelatorioCaixa(pf, e, c, FVendasCaixa(conexao, e.codEmpresa, c.controle, p), f);
        pf.PNovaPagina();
    }
}

namespace {

// The coupons of the closing's controls with a value in `coluna` (one of ours, never typed),
// cancelled ones left out, by coupon.
db::Resultado cuponsCom(db::Conexao &conexao, const Encerramento &e, const char *coluna)
{
    ParametrosSql p;
    const QString sql = FSqlCuponsCom(e.codEmpresa, e.controles, coluna, p);
    return executaSql(conexao, sql, p);
}

// "56" + the fiscal printer's two digits after its leading two + the coupon.
QString origemCupom(const db::Linha &cupom)
{
    return QStringLiteral("56") + cupom.texto(u"PDV").mid(2, 2) + cupom.texto(u"CUPOM");
}

// A section's heading block: its title, a rule, the column captions, another rule.
void cabecalhoSecao(TPrintFast &pf, const QString &titulo, const QString &legendas, int largura = 75,
                    const char *acima = "=", const char *abaixo = "-")
{
    linha(pf, titulo);
    linha(pf, FReplica(QString::fromLatin1(acima), largura));
    linha(pf, legendas);
    linha(pf, FReplica(QString::fromLatin1(abaixo), largura));
}

void totalSecao(TPrintFast &pf, const Decimal &total)
{
    linha(pf, FReplica(QStringLiteral("="), 75));
    linha(pf, FAlinhaDireita(QStringLiteral("TOTAL R$"), 59) + mascara("#,###,###,##0.00", total));
}

void secaoCheques(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e, bool preDatados)
{
    const db::Resultado cupons = cuponsCom(conexao, e, preDatados ? "VLRCHPREDATADO" : "VLRCHEQUE");
    if (cupons.vazio())
        return;
    linha(pf, QString());
    cabecalhoSecao(
        pf,
        preDatados ? QStringLiteral("RECEBIMENTOS EM CHEQUES PRE-DATADOS")
                   : QStringLiteral("RECEBIMENTOS EM CHEQUES"),
        preDatados
            ? QStringLiteral("CHEQUE     BANCO           VENCIMENTO SACADO                       VALOR R$")
            : QStringLiteral("CHEQUE     BANCO            SACADO                                 VALOR R$"));
    Decimal total;
    for (const db::Linha &c : cupons)
        // Every cheque of the coupon is read; only those of the section's kind are printed.
        for (const db::Linha &ch :
             executaSql(conexao,
                        QStringLiteral("SELECT * FROM PRETERC WHERE CODEMPRESA = :PE AND "
                                       "NUMDOCORIG = :PO ORDER BY SACADO, NUMCHEQUE"),
                        {{QStringLiteral("PE"), e.codEmpresa}, {QStringLiteral("PO"), origemCupom(c)}})) {
            const QDate entrada = ch.data(u"DT_ENTRADA"), emissao = ch.data(u"DT_EMISSAO");
            if (preDatados ? !(entrada > emissao) : entrada != emissao)
                continue;
            const QString numero = FAlinhaEsquerda(ch.texto(u"NUMCHEQUE"), 10) + QLatin1Char(' ') +
                                   FAlinhaEsquerda(ch.texto(u"NOMEBANCO"), 15);
            if (preDatados)
                linha(pf, numero + QLatin1Char(' ') + entrada.toString(QStringLiteral("dd/MM/yyyy")) +
                              QLatin1Char(' ') + FAlinhaEsquerda(ch.texto(u"SACADO"), 25) +
                              QStringLiteral("  ") + mascara("###,##0.00", ch.decimal(u"VLRCHEQUE")));
            else
                linha(pf, numero + QStringLiteral("  ") + FAlinhaEsquerda(ch.texto(u"SACADO").left(35), 36) +
                              QLatin1Char(' ') + mascara("###,##0.00", ch.decimal(u"VLRCHEQUE")));
            total += ch.decimal(u"VLRCHEQUE");
        }
    totalSecao(pf, total);
}

db::Resultado receberDoCupom(db::Conexao &conexao, const Encerramento &e, const db::Linha &cupom)
{
    return executaSql(
        conexao,
        QStringLiteral("SELECT DOCUREC.*, CLIENTE.NOME FROM DOCUREC LEFT JOIN CLIENTE ON "
                       "DOCUREC.CODCLIENTE = CLIENTE.CODCLIENTE WHERE DOCUREC.CODEMPRESA = :PE AND "
                       "DOCUREC.NUMDOCORIG = :PO ORDER BY DOCUREC.CODDOCTO"),
        {{QStringLiteral("PE"), e.codEmpresa}, {QStringLiteral("PO"), origemCupom(cupom)}});
}

QString clienteDe(const db::Linha &r, int corte, int largura)
{
    return FAlinhaEsquerda((r.texto(u"CODCLIENTE") + QLatin1Char('-') + r.texto(u"NOME")).left(corte),
                           largura);
}

QString dataOuVazia(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("  /  /    ");
}

enum class SecaoReceber
{
    Cartao,
    Convenio,
    Prazo,
    Ticket
};

void secaoReceber(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e, SecaoReceber tipo)
{
    static const struct
    {
        const char *coluna, *titulo, *cabecalho;
    } secoes[] = {
        {"VLRCARTAO", "RECEBIMENTOS EM CARTAO(TEF)",
         "CUPOM       CLIENTE                              DOCUMENTO         VALOR R$"},
        {"VLRCONVENIO", "RECEBIMENTOS EM CONVENIOS",
         "CUPOM          DATA           CLIENTE                              VALOR R$"},
        {"VLRRECEBER", "RECEBIMENTOS A PRAZO",
         "CUPOM       VENCIMENTO  CLIENTE                         PLACA      VALOR R$"},
        {"VLRTICKET", "RECEBIMENTOS EM TICKET",
         "CUPOM   CLIENTE                                                    VALOR R$"},
    };
    const auto &s = secoes[int(tipo)];
    const db::Resultado cupons = cuponsCom(conexao, e, s.coluna);
    if (cupons.vazio())
        return;
    const bool ticket = tipo == SecaoReceber::Ticket;
    if (!ticket)
        linha(pf, QString());
    cabecalhoSecao(pf, QString::fromLatin1(s.titulo), QString::fromLatin1(s.cabecalho), 75,
                   ticket ? "-" : "=", ticket ? "=" : "-");
    Decimal total;
    for (const db::Linha &c : cupons) {
        if (tipo == SecaoReceber::Cartao || ticket) {
            QString meio;
            if (ticket) {
                meio = FAlinhaEsquerda(c.texto(u"NOME").left(52), 57);
                linha(pf, shell::FZeroEsquerda(c.texto(u"CUPOM"), 6) + QStringLiteral("  ") + meio +
                              mascara("###,##0.00", c.decimal(u"VALOR")));
            } else {
                // A coupon without a receivable prints blanks there.
                const db::Resultado r = receberDoCupom(conexao, e, c);
                meio = r.vazio() ? FAlinhaEsquerda(QString(), 37) + FAlinhaEsquerda(QString(), 16)
                                 : clienteDe(r.primeira(), 32, 37) +
                                       FAlinhaEsquerda(r.primeira().texto(u"CODDOCTO"), 16);
                linha(pf, c.texto(u"CUPOM") + QStringLiteral("      ") + meio +
                              mascara("###,##0.00", c.decimal(u"VALOR")));
            }
            total += c.decimal(u"VALOR");
            continue;
        }
        for (const db::Linha &r : receberDoCupom(conexao, e, c)) {
            if (tipo == SecaoReceber::Convenio)
                linha(pf, FAlinhaEsquerda(r.texto(u"CODDOCTO"), 15) + dataOuVazia(r.data(u"DT_EMISSAO")) +
                              QStringLiteral("     ") + clienteDe(r, 32, 34) + QLatin1Char(' ') +
                              mascara("###,##0.00", r.decimal(u"VALORDOCTO")));
            else
                linha(pf, FAlinhaEsquerda(r.texto(u"CODDOCTO"), 12) + dataOuVazia(r.data(u"DT_VENCIMENTO")) +
                              QStringLiteral("  ") + clienteDe(r, 22, 32) + QLatin1Char(' ') +
                              FAlinhaEsquerda(c.texto(u"PLACA"), 8) +
                              mascara("###,##0.00", r.decimal(u"VALORDOCTO")));
            total += r.decimal(u"VALORDOCTO");
        }
    }
    totalSecao(pf, total);
}

void secaoCtf(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e)
{
    Decimal total;
    for (const db::Linha &c : cuponsCom(conexao, e, "VLRCTF"))
        for (const db::Linha &r : executaSql(
                 conexao,
                 QStringLiteral("SELECT DOCUREC.*, CLIENTE.NOME FROM DOCUREC LEFT JOIN CLIENTE ON "
                                "DOCUREC.CODCLIENTE = CLIENTE.CODCLIENTE WHERE DOCUREC.CODEMPRESA = :PE AND "
                                "DOCUREC.NUMDOCORIG = :PO ORDER BY DOCUREC.CODDOCTO"),
                 {{QStringLiteral("PE"), e.codEmpresa}, {QStringLiteral("PO"), origemCupom(c)}})) {
            if (total == Decimal()) {
                cabecalhoSecao(
                    pf, QStringLiteral("CTF"),
                    QStringLiteral(
                        "PLACA     DOCUMENTO              VALOR R$  CLIENTE                              "),
                    80);
            }
            linha(pf, FAlinhaEsquerda(c.texto(u"PLACA"), 9) + QLatin1Char(' ') +
                          FAlinhaEsquerda(r.texto(u"CODDOCTO"), 23) +
                          mascara("####0.00", r.decimal(u"VALORDOCTO")) + QStringLiteral("  ") +
                          FAlinhaEsquerda(
                              (r.texto(u"CODCLIENTE") + QLatin1Char('-') + r.texto(u"NOME")).left(32), 40));
            total += r.decimal(u"VALORDOCTO");
        }
    if (total > Decimal()) {
        linha(pf, QStringLiteral("Total (R$) ==> ") + mascara("###,###,###,###,###,##0.00", total));
        linha(pf, QString());
        linha(pf, QString());
    }
}

QString formas(const db::Linha &l, std::initializer_list<std::pair<const char *, const char16_t *>> pares)
{
    QString r;
    for (const auto &[palavra, coluna] : pares)
        if (l.decimal(QStringView(coluna)) != Decimal())
            r += QString::fromLatin1(palavra);
    return r;
}

void secaoCartaFrete(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e)
{
    const db::Resultado cupons = cuponsCom(conexao, e, "VLRCARTAFRETE");
    if (cupons.vazio())
        return;
    linha(pf, QString());
    cabecalhoSecao(
        pf, QStringLiteral("RECEBIMENTOS EM CARTAS FRETE"),
        QStringLiteral("PLACA    DOCUMENTO  CLIENTE                                        VALOR R$"));
    Decimal total;
    for (const db::Linha &c : cupons) {
        const db::Resultado cartas = executaSql(
            conexao,
            QStringLiteral(
                "SELECT MVCARTAFRETE.*, CLIENTE.NOME FROM MVCARTAFRETE LEFT JOIN CLIENTE ON "
                "MVCARTAFRETE.CODCLIENTE = CLIENTE.CODCLIENTE WHERE MVCARTAFRETE.CODEMPRESA = :PE AND "
                "MVCARTAFRETE.NUMDOCORIG = :PO"),
            {{QStringLiteral("PE"), e.codEmpresa}, {QStringLiteral("PO"), origemCupom(c)}});
        const QString carta = cartas.vazio() ? FAlinhaEsquerda(QString(), 10) + QLatin1Char(' ') +
                                                   FAlinhaEsquerda(QString(), 44)
                                             : FAlinhaEsquerda(cartas.primeira().texto(u"NUMDOCUMENTO"), 10) +
                                                   QLatin1Char(' ') + clienteDe(cartas.primeira(), 36, 44);
        linha(pf, FAlinhaEsquerda(c.texto(u"PLACA"), 8) + QLatin1Char(' ') + carta + QLatin1Char(' ') +
                      mascara("###,##0.00", c.decimal(u"VALOR")));
        total += c.decimal(u"VALOR");
    }
    totalSecao(pf, total);
}

// Listed once for the section: every change cheque of the closing's controls and branch.
void secaoChequeTroco(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e)
{
    if (cuponsCom(conexao, e, "VLRCHTROCO").vazio())
        return;
    linha(pf, QString());
    cabecalhoSecao(
        pf, QStringLiteral("CHEQUES TROCO EMITIDOS"),
        QStringLiteral("BANCO  AGENCIA  CONTA            NUMERO      VENCIMENTO            VALOR R$"));
    ParametrosSql p{{QStringLiteral("PE"), e.codEmpresa}};
    const QString em = FListaIn(e.controles, QStringLiteral("C"), p);
    Decimal total;
    for (const db::Linha &c :
         executaSql(conexao,
                    QStringLiteral("SELECT CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, VENCIMENTO, "
                                   "VLRCHEQUE FROM CHEQUETROCO WHERE CONTROLE ") +
                        em + QStringLiteral(" AND CODEMPRESA = :PE"),
                    p)) {
        const QDate venc = c.data(u"VENCIMENTO");
        linha(pf,
              FAlinhaEsquerda(c.texto(u"CODBANCO"), 7) + FAlinhaEsquerda(c.texto(u"CODAGENCIA"), 9) +
                  FAlinhaEsquerda(c.texto(u"CONTA"), 17) + FAlinhaEsquerda(c.texto(u"NUMCHEQUE"), 12) +
                  dataOuVazia(venc) + QStringLiteral("    ") +
                  mascara(venc.isValid() ? "#####,###,##0.00" : "####,###,##0.00", c.decimal(u"VLRCHEQUE")));
        total += c.decimal(u"VLRCHEQUE");
    }
    totalSecao(pf, total);
}

// The sections of the shift's own movements: a heading block before the first row, the total
// after the rows.
struct SecaoMovimento
{
    QString titulo, cabecalho;
    int largura;
    int mascara; // "#" count before "0.00"
    bool linhasDepois;
};

void secaoMovimentos(TPrintFast &pf, const SecaoMovimento &s, const db::Resultado &linhas,
                     const std::function<std::pair<QString, Decimal>(const db::Linha &)> &linhaDe)
{
    Decimal total;
    for (const db::Linha &l : linhas) {
        if (total == Decimal())
            cabecalhoSecao(pf, s.titulo, s.cabecalho, s.largura);
        const auto [texto, valor] = linhaDe(l);
        linha(pf, texto);
        total += valor;
    }
    if (total > Decimal()) {
        linha(pf,
              QStringLiteral("Total (R$) ==> ") +
                  FFormataNumero(FReplica(QStringLiteral("#"), s.mascara) + QStringLiteral("0.00"), total));
        if (s.linhasDepois) {
            linha(pf, QString());
            linha(pf, QString());
        }
    }
}

void secoesDoTurno(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e)
{
    ParametrosSql p;
    const QString onde = QStringLiteral(" WHERE CONTROLE ") + FListaIn(e.controles, QStringLiteral("C"), p);
    const auto consulta = [&](const QString &sql) { return executaSql(conexao, sql + onde, p); };
    secaoMovimentos(
        pf,
        {QStringLiteral("RECEBIMENTO DE TITULO(s) NA PISTA"),
         QStringLiteral("CLIENTE                                      COD. DOCUMENTO   DESCONTO   VALOR R$  "
                        "FORMA PAGTO."),
         95, 58, true},
        consulta(QStringLiteral("SELECT MVLANCREC.*, CLIENTE.NOME FROM MVLANCREC LEFT JOIN CLIENTE ON "
                                "MVLANCREC.CODCLIENTE = CLIENTE.CODCLIENTE")),
        [](const db::Linha &l) {
            return std::pair{clienteDe(l, 50, 42) + QStringLiteral("  ") +
                                 FAlinhaEsquerda(l.texto(u"CODDOCTO"), 14) +
                                 mascara("######0.00", l.decimal(u"VLRDESCONTO")) +
                                 mascara("######0.00", l.decimal(u"VALOR")) + QStringLiteral("  ") +
                                 formas(l, {{"  DINHEIRO", u"VLRDINHEIRO"},
                                            {"  CARTA FRETE", u"VLRCARTAFRETE"},
                                            {"  CARTAO", u"VLRCARTAO"},
                                            {"  CHEQUE", u"VLRCHEQUE"},
                                            {"  CHEQUE-PRE", u"VLRCHEQUEPREDATADO"}})
                                     .left(12),
                             l.decimal(u"VALOR")};
        });
    secaoMovimentos(
        pf,
        {QStringLiteral("REGISTRO DE TROCA DE PAGAMENTO(s)"),
         QStringLiteral(
             "CLIENTE                              DOC. ENTRADA     VR TROCA R$   DINHEIRO  CH TROCO"),
         86, 46, true},
        consulta(QStringLiteral("SELECT * FROM MVLANCTROCPGTO")), [](const db::Linha &l) {
            return std::pair{FEspacos(37) +
                                 FAlinhaEsquerda(formas(l, {{"  CARTA FRETE", u"VLRCARTAFRETE"},
                                                            {"  CARTAO", u"VLRCARTAO"},
                                                            {"  CHEQUE", u"VLRCHEQUE"},
                                                            {"  CHEQUE-PRE", u"VLRCHEQUEPREDATADO"}}),
                                                 15) +
                                 mascara("#########0.00", l.decimal(u"VLRTROCA")) +
                                 mascara("#######0.00", l.decimal(u"VLRDINHEIRO")) +
                                 mascara("######0.00", l.decimal(u"VLRCHEQUETROCO")),
                             l.decimal(u"VLRTROCA")};
        });
    secaoMovimentos(pf,
                    {QStringLiteral("LANCAMENTO DE VALE(s)"),
                     QStringLiteral("CLIENTE                              OPERADOR - CAIXA         VALOR R$"),
                     70, 51, true},
                    consulta(QStringLiteral(
                        "SELECT MVLANCVALE.*, CLIENTE.NOME, VENDEND.NOME AS NOMEVENDEDOR FROM MVLANCVALE "
                        "LEFT JOIN CLIENTE ON MVLANCVALE.CODCLIENTE = CLIENTE.CODCLIENTE LEFT JOIN VENDEND "
                        "ON MVLANCVALE.CODVENDEDOR = VENDEND.CODVENDEDOR")),
                    [](const db::Linha &l) {
                        return std::pair{clienteDe(l, 35, 36) + QLatin1Char(' ') +
                                             FAlinhaEsquerda(l.texto(u"CODVENDEDOR") + QLatin1Char('-') +
                                                                 l.texto(u"NOMEVENDEDOR"),
                                                             25) +
                                             mascara("####0.00", l.decimal(u"VALOR")),
                                         l.decimal(u"VALOR")};
                    });
    secaoMovimentos(
        pf,
        {QStringLiteral("LANCAMENTO DE DESPESA(s)"),
         QStringLiteral(
             "OPERADOR-CAIXA        CONTA CXA                HISTORICO                      VALOR R$  FORMA "
             "PGTO.   "),
         102, 67, false},
        consulta(QStringLiteral("SELECT MVLANCDESP.*, VENDEND.NOME FROM MVLANCDESP LEFT JOIN VENDEND ON "
                                "MVLANCDESP.CODVENDEDOR = VENDEND.CODVENDEDOR")),
        [&](const db::Linha &l) {
            // The account is bound: it is data of the front end.
            const db::Resultado conta =
                executaSql(conexao, QStringLiteral("SELECT DESCRICAO FROM PCONTAS WHERE CONTACX = :PC"),
                           {{QStringLiteral("PC"), l.texto(u"CONTACX")}});
            const QString descricao = conta.vazio() ? QString() : conta.primeira().texto(u"DESCRICAO");
            return std::pair{
                FAlinhaEsquerda(l.texto(u"CODVENDEDOR") + QLatin1Char('-') + l.texto(u"NOME"), 22) +
                    FAlinhaEsquerda((l.texto(u"CONTACX") + QLatin1Char('-') + descricao).left(24), 25) +
                    FAlinhaEsquerda(l.texto(u"HISTORICO"), 28) + QLatin1Char(' ') +
                    mascara("######0.00", l.decimal(u"VALOR")) +
                    formas(l, {{"  DINHEIRO", u"VLRDINHEIRO"}, {"  CHEQUE TROCO", u"VLRCHTROCO"}}).left(14),
                l.decimal(u"VALOR")};
        });
}

} // namespace

void PEscreveAnalitico(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e)
{
    linha(pf, QString());
    linha(pf, QString());
    secaoReceber(pf, conexao, e, SecaoReceber::Cartao);
    secaoReceber(pf, conexao, e, SecaoReceber::Convenio);
    secaoReceber(pf, conexao, e, SecaoReceber::Prazo);
    secaoCheques(pf, conexao, e, true);
    secaoCheques(pf, conexao, e, false);
    secaoCartaFrete(pf, conexao, e);
    secaoReceber(pf, conexao, e, SecaoReceber::Ticket);
    secaoChequeTroco(pf, conexao, e);
    secaoCtf(pf, conexao, e);
    secoesDoTurno(pf, conexao, e);
}

void PEscreveEncerrante(TPrintFast &pf, db::Conexao &conexao, const Encerramento &e,
                        const ParametrosEncerrante &p, const OpcoesImpEncerrante &opcoes)
{
    if (opcoes.porCaixa) {
        PEscreveRelatoriosPorCaixa(pf, conexao, e, p);
        return;
    }
    PEscreveRelatorioGeral(pf, e);
    if (opcoes.analitico)
        PEscreveAnalitico(pf, conexao, e);
    pf.PNovaPagina();
    if (opcoes.ambos)
        PEscreveRelatoriosPorCaixa(pf, conexao, e, p);
}

} // namespace posto
