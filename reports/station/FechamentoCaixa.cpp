#include "FechamentoCaixa.h"

#include "shell/db/QueryBdeDbExpress.h"
#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"
#include "station/DadosPosto.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace relatorios {

QString FPadraoInicio(const QString &valor)
{
    QString p;
    for (const QChar c : valor) {
        if (c == u'\\' || c == u'%' || c == u'_')
            p += u'\\';
        p += c;
    }
    return p + u'%';
}

namespace {

using Parametros = std::vector<std::pair<QString, db::Valor>>;

const QString kM3 = QStringLiteral("###,###,##0.000");
const QString kM2 = QStringLiteral("###,###,##0.00");
const QString kPercentual = QStringLiteral("###,###,##0.000 %");
constexpr int kLargura = 150;

QString N(const Decimal &v)
{
    return FNumero(kM3, v);
}
QString N2(const Decimal &v)
{
    return FNumero(kM2, v);
}
QString B(int n)
{
    return FBrancos(n);
}
QString T(const QString &t, int n)
{
    return FTexto(t, n);
}

// The shift's openings of the report's branch in the period: every section reads its coupons,
// exchanges and receipts by them, never through a list pasted into the statement.
const QString kControles = QStringLiteral(
    "(SELECT MVTURNO.CONTROLE FROM MVTURNO WHERE MVTURNO.CODEMPRESA = :PCODEMPRESA "
    "AND MVTURNO.DTMOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM AND MVTURNO.CODTURNO = :PCODTURNO)");

// The order key of the fiscal-printer order of a coupon: "56", the printer's two digits, the coupon.
const QString kDocOrigem = QStringLiteral("('56' || SUBSTRING(ENCERRA.PDV FROM 3 FOR 2) || ENCERRA.CUPOM)");

class Execucao
{
public:
    Execucao(db::Conexao &cx, const FiltrosFechamentoCaixa &f, Pagina &pagina, const Andamento &andamento)
        : m_cx(cx), m_f(f), m_pagina(pagina), m_andamento(andamento)
    {
    }

    Desfecho roda();

private:
    void linha(const QString &t) { m_pagina.linha(t); }
    void regra(QChar c = u'-') { linha(FTracos(kLargura, c)); }
    db::Resultado consulta(const QString &sql, Parametros extra = {}) const
    {
        Parametros p = {{QStringLiteral("PCODEMPRESA"), m_f.empresa},
                        {QStringLiteral("PDATAINI"), m_f.dataIni},
                        {QStringLiteral("PDATAFIM"), m_f.dataFim},
                        {QStringLiteral("PCODTURNO"), m_turno},
                        {QStringLiteral("PCODGRUPO"), m_f.grupoCombustivel}};
        for (auto &e : extra)
            p.push_back(std::move(e));
        return m_cx.consultarComPresentes(sql, p);
    }
    // A list of rows starts; false when the run is to stop at this row.
    void recomeca(int total) const { m_andamento.recomeca(total); }
    bool continua() const
    {
        m_andamento.avanca();
        return !m_andamento.parou();
    }

    // The rest of the shift's block after its nozzles: fuels, shop, totals, receipts, sections.
    bool restoDoBloco();
    bool bicos(const db::Resultado &r);
    bool combustiveis();
    bool produtos();
    void totaisVendas();
    bool recebimentos();

    bool vendedores();
    bool subGrupos();
    bool vendaPrazos();
    bool acrescimos();

    void cartoes();
    void chequesVista();
    void chequesPreDatados();
    void tickets();
    void cartaFrete();
    void ctf();

    // The receivables of a type whose origin document starts with `numDocOrig` (or whose code is
    // `codDocto`), in code order.
    db::Resultado recebiveis(const QString &tipo, const QString &numDocOrig, const QString &codDocto) const;
    // The cheques received whose origin document starts with the first 12 characters of `numDocOrig`,
    // through the station data context's slot.
    struct Cheque
    {
        QString numero, banco, sacado;
        Decimal valor;
        bool vista = false;
    };
    std::vector<Cheque> cheques(const QString &numDocOrig) const;
    // The cheques, cash (`vista`) or post-dated, of the shift's payment swaps and of its receipts whose
    // `coluna` holds a value: each list under its title, written by `escreve` with the blanks before the
    // drawer that list takes, and added to `soma`.
    void chequesLancados(const char *coluna, bool vista, int antesSacadoTrocas, int antesSacadoRecebidos,
                         const std::function<QString(const Cheque &, int antesSacado)> &escreve,
                         Decimal &soma);
    // The freight letter of the report's branch with this origin document; an empty row when none.
    db::Resultado cartaFrete(const QString &numDocOrig) const;
    const db::Linha *paramEcf();

    db::Conexao &m_cx;
    const FiltrosFechamentoCaixa &m_f;
    Pagina &m_pagina;
    const Andamento &m_andamento;
    QString m_turno;
    bool m_controles = false;
    std::optional<db::Resultado> m_paramEcf;
    // The shift block's sums.
    Decimal m_litros, m_descontos, m_combustivel, m_produtos;
};

Desfecho Execucao::roda()
{
    const db::Resultado turnos =
        m_f.codTurno.isEmpty()
            ? m_cx.consultar(QStringLiteral("SELECT CODTURNO, DESCRICAO FROM TURNOS ORDER BY CODTURNO"))
            : m_cx.consultar(
                  QStringLiteral("SELECT CODTURNO, DESCRICAO FROM TURNOS WHERE CODTURNO = :PCODTURNO"),
                  {{QStringLiteral("PCODTURNO"), m_f.codTurno}});
    if (turnos.vazio())
        return Desfecho::SemDados;
    Cabecalho cab;
    cab.largura = kLargura;
    cab.titulo2 = QStringLiteral("PERIODO..: ") + m_f.textoIni + QStringLiteral(" A ") + m_f.textoFim;
    bool iniciada = false, algum = false;
    for (const db::Linha &t : turnos) {
        m_turno = t.texto(u"CODTURNO");
        const db::Resultado bicos = consulta(QStringLiteral(
            "SELECT FECHAMI.CODBICO, PRODUTO.DESCRICAO PRODUTO, SUM(FECHAMI.INICIAL) INICIAL, "
            "SUM(FECHAMI.FINAL) FINAL, SUM(FECHAMI.AFERICAO) AFERICAO, SUM(FECHAMI.SAIDA) SAIDA, "
            "SUM(FECHAMI.VLRDESC) DESCONTO, AVG(FECHAMI.PRECOBOMBA) PRECOBOMBA, "
            "SUM(FECHAMI.PRECOBOMBA * FECHAMI.SAIDA) TOTALVENDAS FROM FECHAMI "
            // A nozzle and its tank are the branch's own: another branch's nozzle of the same code
            // would count each reading twice.
            "LEFT JOIN BOMBAS ON BOMBAS.CODEMPRESA = FECHAMI.CODEMPRESA AND BOMBAS.CODBICO = FECHAMI.CODBICO "
            "LEFT JOIN TANQUES ON TANQUES.CODEMPRESA = BOMBAS.CODEMPRESA "
            "AND TANQUES.CODTANQUE = BOMBAS.CODTANQUE "
            "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = TANQUES.CODPROD "
            "WHERE FECHAMI.CODEMPRESA = :PCODEMPRESA AND FECHAMI.DTENCERRA BETWEEN :PDATAINI AND :PDATAFIM "
            "AND FECHAMI.CODTURNO = :PCODTURNO GROUP BY FECHAMI.CODBICO, PRODUTO.DESCRICAO "
            "ORDER BY FECHAMI.CODBICO"));
        if (bicos.vazio())
            continue;
        if (!iniciada) {
            if (!m_pagina.inicia(cab))
                return Desfecho::SemImpressora;
            iniciada = true;
        }
        algum = true;
        m_pagina.defineTitulo1(QStringLiteral("ENCERRANTES - TURNO: ") + m_turno + QStringLiteral("  ") +
                               t.texto(u"DESCRICAO"));
        m_controles =
            !m_cx.consultarComPresentes(
                     QStringLiteral(
                         "SELECT FIRST 1 MVTURNO.CONTROLE FROM MVTURNO WHERE MVTURNO.CONTROLE IN ") +
                         kControles,
                     {{QStringLiteral("PCODEMPRESA"), m_f.empresa},
                      {QStringLiteral("PDATAINI"), m_f.dataIni},
                      {QStringLiteral("PDATAFIM"), m_f.dataFim},
                      {QStringLiteral("PCODTURNO"), m_turno}})
                 .vazio();
        m_litros = m_descontos = m_combustivel = m_produtos = Decimal();
        if (!this->bicos(bicos) || !restoDoBloco())
            return Desfecho::Interrompido;
        m_pagina.novaPagina();
    }
    if (!algum)
        return Desfecho::SemDados;
    m_pagina.finalizaSemQuebra();
    return Desfecho::Impresso;
}

bool Execucao::bicos(const db::Resultado &r)
{
    regra(u'=');
    linha(QStringLiteral(
        "ENCERRANTE                             INICIAL            FINAL         AFERICAO       "
        "     SAIDA           PRECO        DESCONTO          TOTAL VENDA"));
    regra();
    recomeca(r.quantidade());
    for (const db::Linha &l : r) {
        if (!continua())
            return false;
        const Decimal desconto = l.decimal(u"DESCONTO");
        linha(l.texto(u"CODBICO") + B(1) + T(l.texto(u"PRODUTO").left(40), 24) + B(2) +
              shell::FAlinhaDireita(N(l.decimal(u"INICIAL")), 14) + B(3) +
              shell::FAlinhaDireita(N(l.decimal(u"FINAL")), 14) + B(2) + N(l.decimal(u"AFERICAO")) + B(2) +
              N(l.decimal(u"SAIDA")) + B(9) + FNumero(QStringLiteral("##0.000"), l.decimal(u"PRECOBOMBA")) +
              B(1) + N(desconto) + B(6) + N(l.decimal(u"TOTALVENDAS") - desconto));
    }
    linha(QString());
    return true;
}

bool Execucao::restoDoBloco()
{
    if (!combustiveis())
        return false;
    if (m_f.vendas && !produtos())
        return false;
    totaisVendas();
    if (!recebimentos())
        return false;
    if (m_f.vendedores && !vendedores())
        return false;
    if (m_f.grupos && !subGrupos())
        return false;
    if (m_f.vendaPrazos && !vendaPrazos())
        return false;
    if (m_f.detalharPagamentos && m_controles) {
        cartoes();
        chequesVista();
        chequesPreDatados();
        tickets();
        cartaFrete();
        ctf();
    }
    if (m_f.acrescimos && !acrescimos())
        return false;
    return true;
}

bool Execucao::combustiveis()
{
    const db::Resultado r = consulta(QStringLiteral(
        "SELECT FECHAMP.CODPROD, PRODUTO.DESCRICAO, SUM(FECHAMP.QUANTIDADE) QUANTIDADE, "
        "SUM(FECHAMP.VLRDESC) DESCONTO, SUM(FECHAMP.TOTALITEM) TOTALITEM FROM FECHAMP "
        "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = FECHAMP.CODPROD "
        "WHERE FECHAMP.CODEMPRESA = :PCODEMPRESA AND FECHAMP.DTENCERRA BETWEEN :PDATAINI AND :PDATAFIM "
        "AND FECHAMP.CODTURNO = :PCODTURNO AND FECHAMP.FLAG = '*' "
        "GROUP BY FECHAMP.CODPROD, PRODUTO.DESCRICAO ORDER BY FECHAMP.CODPROD"));
    if (r.vazio())
        return true;
    for (const db::Linha &l : r)
        m_litros += l.decimal(u"QUANTIDADE");
    regra(u'=');
    linha(
        QStringLiteral("VENDA - GRUPO COMBUSTIVEL                             LITROS           PERCENTUAL    "
                       "         VALOR UNIT.             DESCONTO              TOTAL ITEM"));
    regra();
    recomeca(r.quantidade());
    Decimal desconto;
    for (const db::Linha &l : r) {
        if (!continua())
            return false;
        const Decimal q = l.decimal(u"QUANTIDADE"), d = l.decimal(u"DESCONTO"),
                      total = l.decimal(u"TOTALITEM");
        desconto += d;
        m_descontos += d;
        m_combustivel += total;
        // No litres, no share and no unit value: 0 rather than a division by zero.
        const Decimal percentual =
            m_litros.zero() ? Decimal() : shell::FArredonda(3, (q * Decimal(100)).dividido(m_litros, 10));
        const Decimal unitario = q.zero() ? Decimal() : total.dividido(q, 10);
        linha(T(l.texto(u"DESCRICAO").left(30), 45) + N(q) + B(4) + FNumero(kPercentual, percentual) + B(8) +
              N(unitario) + B(7) + N(d) + B(9) + N(total));
    }
    regra();
    linha(T(QStringLiteral("TOTALIZACAO:   "), 45) + N(m_litros) + B(4) + FNumero(kPercentual, Decimal(100)) +
          B(30) + N(desconto) + B(9) + N(m_combustivel));
    linha(QString());
    m_combustivel += desconto;
    return true;
}

bool Execucao::produtos()
{
    const db::Resultado r = consulta(QStringLiteral(
        "SELECT FECHAMP.CODPROD, PRODUTO.DESCRICAO, SUM(FECHAMP.QUANTIDADE) QUANTIDADE, "
        "SUM(FECHAMP.VLRUNIT) VLRUNIT, SUM(FECHAMP.VLRDESC) DESCONTO, SUM(FECHAMP.TOTALITEM) TOTALITEM "
        "FROM FECHAMP LEFT JOIN PRODUTO ON PRODUTO.CODPROD = FECHAMP.CODPROD "
        "WHERE FECHAMP.CODEMPRESA = :PCODEMPRESA AND FECHAMP.DTENCERRA BETWEEN :PDATAINI AND :PDATAFIM "
        "AND FECHAMP.CODTURNO = :PCODTURNO AND PRODUTO.CODGRUPO <> :PCODGRUPO "
        "GROUP BY FECHAMP.CODPROD, PRODUTO.DESCRICAO ORDER BY FECHAMP.CODPROD"));
    if (r.vazio())
        return true;
    regra(u'=');
    linha(
        QStringLiteral("VENDA - GRUPO NAO COMBUSTIVEL                            QUANTIDADE           VALOR "
                       "UNIT.                DESCONTO                           TOTAL ITEM"));
    regra();
    recomeca(r.quantidade());
    Decimal q, d, t;
    for (const db::Linha &l : r) {
        if (!continua())
            return false;
        const Decimal desconto = l.decimal(u"DESCONTO"), total = l.decimal(u"TOTALITEM");
        q += l.decimal(u"QUANTIDADE");
        d += desconto;
        m_descontos += desconto;
        t += total;
        m_produtos += total;
        linha(l.texto(u"CODPROD") + QStringLiteral(" - ") + T(l.texto(u"DESCRICAO").left(30), 42) + B(1) +
              N(l.decimal(u"QUANTIDADE")) + B(6) + N(l.decimal(u"VLRUNIT")) + B(10) + N(desconto) + B(22) +
              N(total));
    }
    m_produtos += d;
    regra();
    linha(T(QStringLiteral("TOTALIZACAO:   "), 52) + N(q) + B(31) + N(d) + B(22) + N(t));
    linha(QString());
    return true;
}

void Execucao::totaisVendas()
{
    regra(u'=');
    const auto total = [&](const char *rotulo, const Decimal &v) {
        linha(B(111) + QString::fromLatin1(rotulo) + N2(v));
    };
    total("DESCONTOS..........R$:  ", m_descontos);
    total("VENDAS.PRODUTOS....R$:  ", m_produtos);
    total("VENDAS.COMBUSTIVEL.R$:  ", m_combustivel);
    total("VENDAS.GERAL.......R$:  ", m_produtos + m_combustivel - m_descontos);
    linha(QString());
}

bool Execucao::recebimentos()
{
    static const char *const colunas[][2] = {{"DINHEIRO", "DINHEIRO"}, {"CHEQUE-PRE", "CHEQUEPRE"},
                                             {"CHEQUE", "CHEQUE"},     {"CARTAO", "CARTAO"},
                                             {"CONVENIO", "CONVENIO"}, {"TICKETS", "TICKETS"},
                                             {"A PRAZO", "PRAZO"},     {"CARTA FRETE", "CARTAFRETE"},
                                             {"CTF", "CTF"},           {"CHEQUE TROCO", "CHEQUETROCO"}};
    QString somas;
    for (const auto &c : colunas)
        for (const char *sufixo : {"", "SERV"})
            somas +=
                QStringLiteral("SUM(FECHAMC.%1%2) %1%2, ").arg(QLatin1String(c[1]), QLatin1String(sufixo));
    const db::Resultado r = consulta(
        QStringLiteral("SELECT ") + somas +
        QStringLiteral(
            "SUM(FECHAMC.TOTCAIXA) TOTCAIXA, SUM(FECHAMC.TOTCAIXASERV) TOTCAIXASERV, "
            "SUM(FECHAMC.TOTMOVIMENTO) TOTMOVIMENTO, SUM(FECHAMC.TOTMOVIMENTOSERV) TOTMOVIMENTOSERV, "
            "COUNT(*) LINHAS FROM FECHAMC WHERE FECHAMC.CODEMPRESA = :PCODEMPRESA "
            "AND FECHAMC.DTENCERRA BETWEEN :PDATAINI AND :PDATAFIM AND FECHAMC.CODTURNO = :PCODTURNO"));
    if (m_andamento.parou())
        return false;
    if (r.vazio() || r.primeira().inteiro(u"LINHAS") == 0)
        return true;
    const db::Linha &l = r.primeira();
    regra(u'=');
    linha(
        QStringLiteral("RECEBIMENTO                                                                         "
                       "VENDAS                                                    SERVIÇOS"));
    regra();
    const auto recebido = [&](const QString &rotulo, const Decimal &vendas, const Decimal &servicos) {
        linha(rotulo.leftJustified(75, u' ') + N(vendas) + B(45) + N(servicos));
    };
    for (const auto &c : colunas) {
        const QString coluna = QLatin1String(c[1]);
        recebido(QLatin1String(c[0]), l.decimal(coluna), l.decimal(coluna + QStringLiteral("SERV")));
    }
    const auto resumo = [](const char *rotulo) { return B(58) + QLatin1String(rotulo) + B(6); };
    const Decimal caixa = l.decimal(u"TOTCAIXA"), movimento = l.decimal(u"TOTMOVIMENTO");
    const Decimal caixaServ = l.decimal(u"TOTCAIXASERV"), movimentoServ = l.decimal(u"TOTMOVIMENTOSERV");
    regra();
    recebido(resumo("SUBTOTAL..:"), movimento, movimentoServ);
    recebido(resumo("DIFERENCA.:"), caixa - movimento, caixaServ - movimentoServ);
    regra();
    recebido(resumo("TOTAL.....:"), caixa, caixaServ);
    linha(QString());
    return true;
}

bool Execucao::vendedores()
{
    const db::Resultado r =
        consulta(QStringLiteral("SELECT MVTURNO.CODVENDEDOR, VENDEND.NOME FROM MVTURNO "
                                "LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = MVTURNO.CODVENDEDOR "
                                "WHERE MVTURNO.CODEMPRESA = :PCODEMPRESA AND MVTURNO.CODTURNO = :PCODTURNO "
                                "AND MVTURNO.DTMOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM "
                                "GROUP BY MVTURNO.CODVENDEDOR, VENDEND.NOME ORDER BY MVTURNO.CODVENDEDOR"));
    if (r.vazio())
        return true;
    linha(QStringLiteral("FRENTITAS PARTICIPANTES DAS VENDAS"));
    regra();
    recomeca(r.quantidade());
    for (const db::Linha &l : r) {
        if (!continua())
            return false;
        linha(l.texto(u"CODVENDEDOR") + B(1) + l.texto(u"NOME"));
    }
    linha(QString());
    return true;
}

bool Execucao::subGrupos()
{
    const db::Resultado grupos =
        m_cx.consultar(QStringLiteral("SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY DESCRICAO"));
    if (grupos.vazio())
        return true;
    // The shift's sales of every product by group and subgroup in one reading.
    const db::Resultado vendas = consulta(QStringLiteral(
        "SELECT PRODUTO.CODGRUPO, PRODUTO.CODSUBGRUPO, FECHAMP.CODPROD, PRODUTO.DESCRICAO, "
        "SUM(FECHAMP.QUANTIDADE) QUANTIDADE, SUM(FECHAMP.VLRUNIT) VLRUNIT, SUM(FECHAMP.VLRDESC) DESCONTO, "
        "SUM(FECHAMP.TOTALITEM) TOTALITEM FROM FECHAMP LEFT JOIN PRODUTO ON PRODUTO.CODPROD = "
        "FECHAMP.CODPROD "
        "WHERE FECHAMP.CODEMPRESA = :PCODEMPRESA AND FECHAMP.DTENCERRA BETWEEN :PDATAINI AND :PDATAFIM "
        "AND FECHAMP.CODTURNO = :PCODTURNO "
        "GROUP BY PRODUTO.CODGRUPO, PRODUTO.CODSUBGRUPO, FECHAMP.CODPROD, PRODUTO.DESCRICAO "
        "ORDER BY FECHAMP.CODPROD"));
    const db::Resultado subgrupos = m_cx.consultar(QStringLiteral(
        "SELECT CODGRUPO, CODSUBGRUPO, DESCRICAO FROM SUBGRUP ORDER BY CODGRUPO, CODSUBGRUPO"));
    std::map<QString, std::vector<const db::Linha *>> porGrupo;
    for (const db::Linha &l : vendas)
        porGrupo[l.texto(u"CODGRUPO")].push_back(&l);
    const QString cabecalhoAnalitico = QStringLiteral("PRODUTO                                               "
                                                      "        QUANTIDADE            VLR. UNIT.           "
                                                      "DESCONTO                           TOTAL ITEM");
    const auto subtotal = [&](const Decimal &v) {
        m_pagina.escreve(B(60) + QStringLiteral("SUBTOTAL..........:   ") + N2(v), 54, true);
    };
    linha(QStringLiteral("RESUMO POR GRUPO"));
    regra();
    if (m_f.analitico) {
        linha(cabecalhoAnalitico);
        regra(u'=');
    }
    recomeca(grupos.quantidade());
    for (const db::Linha &g : grupos) {
        if (!continua())
            return false;
        const QString codGrupo = g.texto(u"CODGRUPO"), descricao = g.texto(u"DESCRICAO");
        const std::vector<const db::Linha *> &doGrupo = porGrupo[codGrupo];
        Decimal total;
        for (const db::Linha &s : subgrupos) {
            if (s.texto(u"CODGRUPO") != codGrupo)
                continue;
            std::vector<const db::Linha *> linhas;
            for (const db::Linha *l : doGrupo)
                if (!l->nulo(u"CODSUBGRUPO") && l->texto(u"CODSUBGRUPO") == s.texto(u"CODSUBGRUPO"))
                    linhas.push_back(l);
            Decimal doSub;
            if (m_f.analitico && !linhas.empty()) {
                linha(QString());
                linha(descricao + QStringLiteral(" - ") + s.texto(u"DESCRICAO"));
                regra();
            }
            for (const db::Linha *l : linhas) {
                total += l->decimal(u"TOTALITEM");
                doSub += l->decimal(u"TOTALITEM");
                if (m_f.analitico)
                    linha(l->texto(u"CODPROD") + QStringLiteral(" - ") +
                          T(l->texto(u"DESCRICAO").left(51), 47) + B(1) + N(l->decimal(u"QUANTIDADE")) +
                          B(8) + N2(l->decimal(u"VLRUNIT")) + B(5) + N2(l->decimal(u"DESCONTO")) + B(23) +
                          N2(l->decimal(u"TOTALITEM")));
            }
            if (m_f.analitico && !linhas.empty()) {
                regra();
                subtotal(doSub);
            }
        }
        // NULL and empty subgroup alike: the products of the group without one.
        std::vector<const db::Linha *> semSub;
        for (const db::Linha *l : doGrupo)
            if (l->texto(u"CODSUBGRUPO").trimmed().isEmpty())
                semSub.push_back(l);
        if (!m_f.analitico) {
            for (const db::Linha *l : semSub)
                total += l->decimal(u"TOTALITEM");
            linha(QStringLiteral("GRUPO ") + T(descricao, 35) + B(2) + N2(total));
            continue;
        }
        linha(QString());
        linha(descricao);
        regra();
        total = Decimal();
        for (const db::Linha *l : semSub) {
            linha(T(l->texto(u"CODPROD") + QStringLiteral(" - ") + l->texto(u"DESCRICAO"), 55) + B(2) +
                  N(l->decimal(u"QUANTIDADE")) + B(8) + N2(l->decimal(u"VLRUNIT")) + B(5) +
                  N2(l->decimal(u"DESCONTO")) + B(23) + N2(l->decimal(u"TOTALITEM")));
            total += l->decimal(u"TOTALITEM");
        }
        regra();
        subtotal(total);
    }
    return true;
}

bool Execucao::vendaPrazos()
{
    const auto sql = [](const char *grupo) {
        return QStringLiteral(
                   "SELECT PEDIDOC.CODPEDIDO, PEDIDOC.CODCLIENTE, CLIENTE.NOME, PEDIDOI.CODPROD, "
                   "PEDIDOI.QUANTIDADE, "
                   "PEDIDOI.PRECOUNIT VLRUNIT, PEDIDOI.TOTALRATEADO VLRTOTAL, PRODUTO.DESCRICAO, "
                   "ENCERRA.PLACA, "
                   "ENCERRA.KM FROM PEDIDOC "
                   "LEFT JOIN PEDIDOI ON PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
                   "AND PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
                   "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE "
                   "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
                   // The coupon of the order is the branch's own: another branch's coupon of the same
                   // number is another sale.
                   "LEFT JOIN ENCERRA ON ENCERRA.CODEMPRESA = PEDIDOC.CODEMPRESA "
                   "AND ENCERRA.PDV = '00' || SUBSTRING(PEDIDOC.CODPEDIDO FROM 1 FOR 2) "
                   "AND ENCERRA.CUPOM = SUBSTRING(PEDIDOC.CODPEDIDO FROM 3 FOR 6) "
                   "WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = '56' "
                   "AND (ENCERRA.VLRCONVENIO <> 0 OR ENCERRA.VLRRECEBER <> 0) AND PEDIDOC.TURNO = :PCODTURNO "
                   "AND PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM AND PRODUTO.CODGRUPO ") +
               QLatin1String(grupo) + QStringLiteral(" :PCODGRUPO ORDER BY CLIENTE.NOME, PEDIDOC.CODPEDIDO");
    };
    const QString cabecalho = QStringLiteral("PEDIDO   CLIENTE                                  PRODUTO      "
                                             "                    QUANTIDADE      VALOR "
                                             "UNIT.     VALOR TOTAL  PLACA               KM");
    Decimal quantidade;
    const auto lista = [&](const char *titulo, const char *grupo, Decimal &valor) {
        linha(QString());
        linha(shell::FCentraliza(QLatin1String(titulo), kLargura));
        regra();
        linha(cabecalho);
        regra(u'=');
        const db::Resultado r = consulta(sql(grupo));
        recomeca(r.quantidade());
        for (const db::Linha &l : r) {
            if (!continua())
                return false;
            const QString cliente = l.texto(u"CODCLIENTE");
            const QString nome = cliente == QLatin1String("99999999") || cliente == QLatin1String("00000000")
                                     ? QStringLiteral("CLIENTE AVULSO")
                                     : l.texto(u"NOME");
            linha(l.texto(u"CODPEDIDO") + B(1) + T(cliente + B(1) + nome, 39) + B(2) +
                  T(l.texto(u"CODPROD") + B(1) + l.texto(u"DESCRICAO"), 27) + B(1) +
                  N(l.decimal(u"QUANTIDADE")) + B(1) + N(l.decimal(u"VLRUNIT")) + B(1) +
                  N(l.decimal(u"VLRTOTAL")) + B(2) + T(l.texto(u"PLACA"), 7) + B(2) + l.texto(u"KM"));
            valor += l.decimal(u"VLRTOTAL");
            quantidade += l.decimal(u"QUANTIDADE");
        }
        regra();
        linha(B(57) + QStringLiteral("SUB TOTAL  ........................................:  ") + N(valor));
        return true;
    };
    Decimal combustivel, demais;
    if (!lista("PEDIDOS DE VENDAS A PRAZO - SOMENTE COMBUSTIVEL", "=", combustivel) ||
        !lista("PEDIDOS DE VENDAS A PRAZO - DEMAIS PRODUTOS", "<>", demais))
        return false;
    regra();
    linha(B(54) + QStringLiteral("QUANT. TOTAL  ........................................:  ") +
          N(quantidade));
    linha(B(55) + QStringLiteral("TOTAL GERAL  ........................................:  ") +
          N(combustivel + demais));
    return true;
}

bool Execucao::acrescimos()
{
    const db::Resultado r = consulta(QStringLiteral(
        "SELECT PRODUTO.CODPROD || ' ' || PRODUTO.DESCRICAO PRODUTO, SUM(PEDIDOI.QUANTIDADE) QUANTIDADE, "
        "SUM(PEDIDOI.TOTALRATEADO) TOTALITEM FROM PEDIDOC "
        "INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA "
        "AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
        "INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "WHERE PEDIDOC.CODEMPRESA = :PCODEMPRESA AND PEDIDOC.TIPOPEDIDO = '56' AND PEDIDOC.TURNO = "
        ":PCODTURNO "
        "AND PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM AND PRODUTO.CODGRUPO <> :PCODGRUPO "
        "GROUP BY PRODUTO.CODPROD, PRODUTO.DESCRICAO ORDER BY PRODUTO.CODPROD"));
    if (r.vazio())
        return true;
    linha(QString());
    linha(shell::FCentraliza(QStringLiteral("VENDAS / ACRESCIMOS DE PRODUTOS NA PISTA"), 73));
    regra();
    m_pagina.escreve(QStringLiteral("PRODUTOS"), 0, false);
    m_pagina.escreve(QStringLiteral("QUANTIDADE"), 109, false);
    m_pagina.escreve(QStringLiteral("VALOR"), 145, true);
    regra(u'=');
    recomeca(r.quantidade());
    Decimal q, v;
    for (const db::Linha &l : r) {
        if (!continua())
            return false;
        linha(T(l.texto(u"PRODUTO"), 101) + B(3) + N(l.decimal(u"QUANTIDADE")) + B(16) +
              N(l.decimal(u"TOTALITEM")));
        q += l.decimal(u"QUANTIDADE");
        v += l.decimal(u"TOTALITEM");
    }
    regra();
    linha(QStringLiteral("TOTAL").leftJustified(102, u'.') + QStringLiteral(": ") + N(q) + B(16) + N(v));
    linha(QString());
    linha(QString());
    return true;
}

// The station data context's slot given a statement and the run's parameters, then opened.
void abreSlot(shell::TQueryBdeDbExpress &q, const QString &sql, const Parametros &p)
{
    q.Close();
    q.SQL() = QStringList{sql};
    for (auto &[nome, valor] : q.Params())
        for (const auto &[n, v] : p)
            if (n == nome)
                valor = v;
    q.Open();
}

const db::Linha *Execucao::paramEcf()
{
    if (!m_paramEcf)
        m_paramEcf = m_cx.consultar(
            QStringLiteral("SELECT FIRST 1 TPDOCCARTAO, TPDOCCONVENIO, TPDOCCTF FROM PARAMECF"));
    return m_paramEcf->vazio() ? nullptr : &m_paramEcf->primeira();
}

db::Resultado Execucao::recebiveis(const QString &tipo, const QString &numDocOrig,
                                   const QString &codDocto) const
{
    // Without a document type nothing is looked up (the type names what a receivable is).
    if (tipo.trimmed().isEmpty())
        return {};
    QString sql =
        QStringLiteral("SELECT DOCUREC.CODDOCTO, DOCUREC.TIPODOCTO, DOCUREC.CODCLIENTE, "
                       "DOCUREC.VALORDOCTO, CLIENTE.NOME FROM DOCUREC "
                       "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = DOCUREC.CODCLIENTE "
                       "WHERE DOCUREC.CODEMPRESA = :PCODEMPRESA AND DOCUREC.TIPODOCTO = :PTIPODOCTO");
    Parametros p = {{QStringLiteral("PTIPODOCTO"), tipo}};
    if (!numDocOrig.isEmpty()) {
        sql += QStringLiteral(" AND DOCUREC.NUMDOCORIG LIKE :PNUMDOCORIG ESCAPE '\\'");
        p.emplace_back(QStringLiteral("PNUMDOCORIG"), FPadraoInicio(numDocOrig));
    }
    if (!codDocto.isEmpty()) {
        sql += QStringLiteral(" AND DOCUREC.CODDOCTO = :PCODDOCTO");
        p.emplace_back(QStringLiteral("PCODDOCTO"), codDocto);
    }
    return consulta(sql + QStringLiteral(" ORDER BY DOCUREC.CODDOCTO"), p);
}

std::vector<Execucao::Cheque> Execucao::cheques(const QString &numDocOrig) const
{
    shell::TQueryBdeDbExpress &q = posto::FDadosDbx(m_cx).Preterc;
    abreSlot(
        q,
        QStringLiteral("SELECT NUMCHEQUE, NOMEBANCO, SACADO, VLRCHEQUE, DT_EMISSAO, DT_ENTRADA FROM PRETERC "
                       "WHERE CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG LIKE :PNUMDOCORIG ESCAPE '\\' "
                       "ORDER BY SACADO, NUMCHEQUE"),
        {{QStringLiteral("PCODEMPRESA"), m_f.empresa},
         {QStringLiteral("PNUMDOCORIG"), FPadraoInicio(numDocOrig.left(12).trimmed())}});
    std::vector<Cheque> c;
    if (q.IsEmpty())
        return c;
    c.reserve(std::size_t(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        const QDate emissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDate();
        const QDate entrada = q.FieldByName(QStringLiteral("DT_ENTRADA")).AsDate();
        c.push_back({q.FieldByName(QStringLiteral("NUMCHEQUE")).AsString(),
                     q.FieldByName(QStringLiteral("NOMEBANCO")).AsString(),
                     q.FieldByName(QStringLiteral("SACADO")).AsString(),
                     q.FieldByName(QStringLiteral("VLRCHEQUE")).AsDecimal(),
                     emissao.isValid() && emissao == entrada});
    }
    return c;
}

db::Resultado Execucao::cartaFrete(const QString &numDocOrig) const
{
    return consulta(QStringLiteral("SELECT FIRST 1 MVCARTAFRETE.NUMDOCUMENTO, MVCARTAFRETE.CODCLIENTE, "
                                   "MVCARTAFRETE.VLRCARTAFRETE, CLIENTE.NOME FROM MVCARTAFRETE "
                                   "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = MVCARTAFRETE.CODCLIENTE "
                                   "WHERE MVCARTAFRETE.CODEMPRESA = :PCODEMPRESA "
                                   "AND MVCARTAFRETE.NUMDOCORIG = :PNUMDOCORIG"),
                    {{QStringLiteral("PNUMDOCORIG"), numDocOrig}});
}

namespace pagamento {

// The coupons of the shift paid by a kind, with the client's name: the report's branch only.
QString vendas(const QString &colunas, const QString &juncao, const QString &condicao, const QString &ordem)
{
    return QStringLiteral(
               "SELECT ENCERRA.PDV, ENCERRA.CUPOM, ENCERRA.PLACA, ENCERRA.CODCLIENTE, CLIENTE.NOME, ") +
           colunas +
           QStringLiteral(" FROM ENCERRA LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = ENCERRA.CODCLIENTE ") +
           juncao + QStringLiteral(" WHERE ENCERRA.CODEMPRESA = :PCODEMPRESA AND ENCERRA.CONTROLE IN ") +
           kControles + QStringLiteral(" AND ") + condicao +
           QStringLiteral(" ORDER BY ENCERRA.CUPOM, CLIENTE.NOME, ENCERRA.PDV") + ordem;
}

// The exchanges or receipts of the shift paid by a kind.
QString doTurno(const char *tabela, const QString &colunas, const char *valor)
{
    const QString t = QLatin1String(tabela);
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + t + QStringLiteral(" WHERE ") +
           t + QStringLiteral(".CODEMPRESA = :PCODEMPRESA AND ") + t + QStringLiteral(".CONTROLE IN ") +
           kControles + QStringLiteral(" AND ") + t + QLatin1Char('.') + QLatin1String(valor) +
           QStringLiteral(" > 0");
}

bool mesmaVenda(const db::Linha &a, const db::Linha &b)
{
    return a.texto(u"PDV") == b.texto(u"PDV") && a.texto(u"CUPOM") == b.texto(u"CUPOM");
}

QString clienteDocumento(const db::Linha *r, const char *separador, int corte)
{
    if (!r)
        return {};
    return (r->texto(u"CODCLIENTE") + QLatin1String(separador) + r->texto(u"NOME")).left(corte);
}

} // namespace pagamento

void Execucao::cartoes()
{
    const db::Linha *ecf = paramEcf();
    const QString tipoCartao = ecf ? ecf->texto(u"TPDOCCARTAO") : QString();
    const QString tipoConvenio = ecf ? ecf->texto(u"TPDOCCONVENIO") : QString();
    // Without the card's document type the cards have nothing to list.
    if (tipoCartao.trimmed().isEmpty())
        return;
    linha(QString());
    linha(QStringLiteral("CARTAO"));
    regra();
    linha(QStringLiteral(
        "CUPOM       CLIENTE                                                                      "
        "DOCUMENTO                                            VALOR R$"));
    regra(u'=');
    Decimal soma;
    // Each coupon with its first receivable of the card type, in one reading.
    const db::Resultado r = consulta(
        pagamento::vendas(
            QStringLiteral("ENCERRA.VLRCARTAO, DOCUREC.CODDOCTO, DOCUREC.CODCLIENTE DOCCLIENTE, "
                           "RC.NOME DOCNOME"),
            QStringLiteral("LEFT JOIN DOCUREC ON DOCUREC.CODEMPRESA = :PCODEMPRESA "
                           "AND DOCUREC.TIPODOCTO = :PTIPODOCTO AND DOCUREC.NUMDOCORIG STARTING WITH ") +
                kDocOrigem + QStringLiteral(" LEFT JOIN CLIENTE RC ON RC.CODCLIENTE = DOCUREC.CODCLIENTE"),
            QStringLiteral("ENCERRA.VLRCARTAO > 0"), QStringLiteral(", DOCUREC.CODDOCTO")),
        {{QStringLiteral("PTIPODOCTO"), tipoCartao}});
    for (int i = 0; i < r.quantidade(); ++i) {
        const db::Linha &l = r[i];
        if (i > 0 && pagamento::mesmaVenda(r[i - 1], l))
            continue;
        const QString cliente =
            l.nulo(u"CODDOCTO")
                ? QString()
                : (l.texto(u"DOCCLIENTE") + QStringLiteral(" - ") + l.texto(u"DOCNOME")).left(32);
        linha(T(l.texto(u"CUPOM"), 6) + B(6) + T(cliente, 70) + B(7) + T(l.texto(u"CODDOCTO").left(15), 40) +
              B(6) + N(l.decimal(u"VLRCARTAO")));
        soma += l.decimal(u"VLRCARTAO");
    }
    shell::TQueryBdeDbExpress &trocas = posto::FDadosDbx(m_cx).MvLancTrocPgto;
    abreSlot(trocas, pagamento::doTurno("MVLANCTROCPGTO", QStringLiteral("NUMORD, VLRCARTAO"), "VLRCARTAO"),
             {{QStringLiteral("PCODEMPRESA"), m_f.empresa},
              {QStringLiteral("PDATAINI"), m_f.dataIni},
              {QStringLiteral("PDATAFIM"), m_f.dataFim},
              {QStringLiteral("PCODTURNO"), m_turno}});
    if (!trocas.IsEmpty())
        linha(QStringLiteral("O(S) LANCAMENTO(S) DE CARTAO ABAIXO FORAM RECEBIDO(S) EM TROCA DE PAGTO."));
    for (trocas.First(); !trocas.Eof(); trocas.Next()) {
        const db::Resultado d =
            recebiveis(tipoConvenio, trocas.FieldByName(QStringLiteral("NUMORD")).AsString(), {});
        const db::Linha *doc = d.vazio() ? nullptr : &d.primeira();
        const Decimal v = trocas.FieldByName(QStringLiteral("VLRCARTAO")).AsDecimal();
        linha(B(12) + T(pagamento::clienteDocumento(doc, "-", 32), 70) + B(7) +
              T(doc ? doc->texto(u"CODDOCTO").left(13) : QString(), 40) + B(6) + N(v));
        soma += v;
    }
    const db::Resultado recebidos = consulta(
        pagamento::doTurno("MVLANCREC", QStringLiteral("TIPODOCTO, CODDOCTO, VLRCARTAO"), "VLRCARTAO"));
    if (!recebidos.vazio())
        linha(QStringLiteral("O(S) DOCUMENTO(S) ABAIXO FORAM RECEBIDO(S) COM CARTAO."));
    for (const db::Linha &l : recebidos) {
        const db::Resultado d = recebiveis(l.texto(u"TIPODOCTO"), {}, l.texto(u"CODDOCTO"));
        const db::Linha *doc = d.vazio() ? nullptr : &d.primeira();
        linha(B(12) + T(pagamento::clienteDocumento(doc, "-", 32), 70) + B(7) +
              T(doc ? (doc->texto(u"TIPODOCTO") + QLatin1Char('-') + doc->texto(u"CODDOCTO")).left(15)
                    : QString(),
                40) +
              B(6) + N(l.decimal(u"VLRCARTAO")));
        soma += l.decimal(u"VLRCARTAO");
    }
    regra(u'=');
    linha(B(89) + QStringLiteral("TOTAL (R$) ................................:  ") + N(soma));
}

namespace {

// The cheques of the coupons paid by cheque or by pre-dated cheque, with each coupon's plate.
db::Resultado chequesDasVendas(const std::function<db::Resultado(const QString &)> &consulta,
                               const char *valor)
{
    return consulta(pagamento::vendas(
        QStringLiteral("PRETERC.NUMCHEQUE, PRETERC.NOMEBANCO, PRETERC.SACADO, PRETERC.VLRCHEQUE, "
                       "PRETERC.DT_EMISSAO, PRETERC.DT_ENTRADA"),
        QStringLiteral("INNER JOIN PRETERC ON PRETERC.CODEMPRESA = :PCODEMPRESA "
                       "AND PRETERC.NUMDOCORIG STARTING WITH TRIM(SUBSTRING(") +
            kDocOrigem + QStringLiteral(" FROM 1 FOR 12))"),
        QStringLiteral("ENCERRA.") + QLatin1String(valor) + QStringLiteral(" > 0"),
        QStringLiteral(", PRETERC.SACADO, PRETERC.NUMCHEQUE")));
}

bool chequeVista(const db::Linha &l)
{
    return !l.nulo(u"DT_EMISSAO") && l.data(u"DT_EMISSAO") == l.data(u"DT_ENTRADA");
}

} // namespace

void Execucao::chequesLancados(const char *coluna, bool vista, int antesSacadoTrocas,
                               int antesSacadoRecebidos,
                               const std::function<QString(const Cheque &, int)> &escreve, Decimal &soma)
{
    const QString valor = QString::fromLatin1(coluna);
    std::vector<QString> trocas, recebidos;
    shell::TQueryBdeDbExpress &q = posto::FDadosDbx(m_cx).MvLancTrocPgto;
    abreSlot(q, pagamento::doTurno("MVLANCTROCPGTO", QStringLiteral("NUMORD, ") + valor, coluna),
             {{QStringLiteral("PCODEMPRESA"), m_f.empresa},
              {QStringLiteral("PDATAINI"), m_f.dataIni},
              {QStringLiteral("PDATAFIM"), m_f.dataFim},
              {QStringLiteral("PCODTURNO"), m_turno}});
    for (q.First(); !q.Eof(); q.Next())
        trocas.push_back(q.FieldByName(QStringLiteral("NUMORD")).AsString());
    for (const db::Linha &l : consulta(pagamento::doTurno(
             "MVLANCREC", QStringLiteral("MVLANCREC.TIPODOCTO || MVLANCREC.CODDOCTO NUMDOCORIG"), coluna)))
        recebidos.push_back(l.texto(u"NUMDOCORIG"));
    const auto lista = [&](const std::vector<QString> &docs, const char *titulo, int antesSacado) {
        bool primeiro = true;
        for (const QString &doc : docs)
            for (const Cheque &c : cheques(doc)) {
                if (c.vista != vista)
                    continue;
                if (primeiro)
                    linha(QLatin1String(titulo));
                primeiro = false;
                linha(escreve(c, antesSacado));
                soma += c.valor;
            }
    };
    lista(trocas, "O(S) CHEQUE(S) ABAIXO FORAM RECEBIDO(S) EM TROCA DE PAGTO.", antesSacadoTrocas);
    lista(recebidos, "O(S) CHEQUE(S) ABAIXO FORAM RECEBIDO(S) COMO PAGAMENTO.", antesSacadoRecebidos);
}

void Execucao::chequesVista()
{
    linha(QString());
    linha(QStringLiteral("CHEQUE(s) RECEBIDO(s)"));
    regra(u'=');
    linha(QStringLiteral(
        "PLACA               NUM. CHEQUE                        VALOR R$             BANCO      "
        "                        SACADO"));
    regra();
    Decimal soma;
    for (const db::Linha &l :
         chequesDasVendas([this](const QString &sql) { return consulta(sql); }, "VLRCHEQUE")) {
        if (!chequeVista(l))
            continue;
        linha(T(l.texto(u"PLACA"), 15) + B(5) + T(l.texto(u"NUMCHEQUE"), 20) + B(8) +
              N(l.decimal(u"VLRCHEQUE")) + B(13) + T(l.texto(u"NOMEBANCO").left(15), 30) + B(5) +
              l.texto(u"SACADO"));
        soma += l.decimal(u"VLRCHEQUE");
    }
    chequesLancados(
        "VLRCHEQUE", true, 5, 3,
        [](const Cheque &c, int antesSacado) {
            return B(20) + T(c.numero.left(10), 20) + B(8) + N(c.valor) + B(13) + T(c.banco.left(15), 30) +
                   B(antesSacado) + c.sacado;
        },
        soma);
    regra(u'=');
    linha(B(20) + QStringLiteral("TOTAL (R$) ..............:  ") + N(soma));
}

void Execucao::chequesPreDatados()
{
    linha(QString());
    linha(QStringLiteral("CHEQUE(S) PRE-DATADO"));
    regra(u'=');
    linha(QStringLiteral(
        "PLACA               NUM. CHEQUE                  VALOR R$                BANCO          "
        "                 SACADO"));
    regra();
    Decimal soma;
    for (const db::Linha &l :
         chequesDasVendas([this](const QString &sql) { return consulta(sql); }, "VLRCHPREDATADO")) {
        if (chequeVista(l))
            continue;
        linha(T(l.texto(u"PLACA"), 8) + B(12) + T(l.texto(u"NUMCHEQUE"), 10) + B(12) +
              N(l.decimal(u"VLRCHEQUE")) + B(16) + T(l.texto(u"NOMEBANCO").left(15), 23) + B(9) +
              l.texto(u"SACADO"));
        soma += l.decimal(u"VLRCHEQUE");
    }
    chequesLancados(
        "VLRCHEQUEPREDATADO", false, 9, 16,
        [](const Cheque &c, int antesSacado) {
            return B(20) + T(c.numero, 10) + B(12) + N(c.valor) + B(16) + T(c.banco.left(15), 16) +
                   B(antesSacado) + c.sacado.left(22);
        },
        soma);
    regra(u'=');
    linha(B(20) + QStringLiteral("TOTAL (R$) .........: ") + N(soma));
}

void Execucao::tickets()
{
    linha(QString());
    linha(QStringLiteral("RECEBIMENTOS EM TICKET"));
    regra();
    m_pagina.escreve(QStringLiteral("CLIENTE"), 0, false);
    m_pagina.escreve(QStringLiteral("CUPOM"), 82, false);
    m_pagina.escreve(QStringLiteral("VALOR R$"), 142, true);
    regra(u'=');
    Decimal soma;
    for (const db::Linha &l : consulta(pagamento::vendas(QStringLiteral("ENCERRA.VLRTICKET"), {},
                                                         QStringLiteral("ENCERRA.VLRTICKET > 0"), {}))) {
        linha(T(l.texto(u"NOME"), 82) + shell::FZeroEsquerda(l.texto(u"CUPOM"), 6) + B(47) +
              N(l.decimal(u"VLRTICKET")));
        soma += l.decimal(u"VLRTICKET");
    }
    regra(u'=');
    linha(B(82) + QStringLiteral("TOTAL...............................................:") + N(soma));
}

void Execucao::cartaFrete()
{
    linha(QString());
    linha(QStringLiteral("CARTA FRETE RECEBIDA(s)"));
    regra(u'=');
    m_pagina.escreve(QStringLiteral("PLACA"), 0, false);
    m_pagina.escreve(QStringLiteral("DOCUMENTO"), 40, false);
    m_pagina.escreve(QStringLiteral("VALOR R$"), 74, false);
    m_pagina.escreve(QStringLiteral("CLIENTE"), 87, true);
    regra();
    Decimal venda, troca, recebido;
    // Each coupon with its freight letter (origin document: the coupon's PDV and number).
    for (const db::Linha &l : consulta(pagamento::vendas(
             QStringLiteral(
                 "ENCERRA.VLRCARTAFRETE, MVCARTAFRETE.NUMDOCUMENTO, MVCARTAFRETE.CODCLIENTE DOCCLIENTE, "
                 "RC.NOME DOCNOME"),
             QStringLiteral("LEFT JOIN MVCARTAFRETE ON MVCARTAFRETE.CODEMPRESA = :PCODEMPRESA "
                            "AND MVCARTAFRETE.NUMDOCORIG = ENCERRA.PDV || ENCERRA.CUPOM "
                            "LEFT JOIN CLIENTE RC ON RC.CODCLIENTE = MVCARTAFRETE.CODCLIENTE"),
             QStringLiteral("ENCERRA.VLRCARTAFRETE > 0"), QStringLiteral(", MVCARTAFRETE.NUMDOCUMENTO")))) {
        const QString cliente = l.nulo(u"NUMDOCUMENTO")
                                    ? QString()
                                    : (l.texto(u"DOCCLIENTE") + u'-' + l.texto(u"DOCNOME")).left(32);
        linha(T(l.texto(u"PLACA").left(9), 39) + B(1) + T(l.texto(u"NUMDOCUMENTO"), 22) + B(5) +
              N(l.decimal(u"VLRCARTAFRETE")) + B(5) + T(cliente, 40));
        venda += l.decimal(u"VLRCARTAFRETE");
    }
    regra(u'=');
    linha(B(40) + QStringLiteral("TOTAL (R$)..............:") + N(venda));
    const auto linhaCarta = [&](const QString &numDocOrig, std::optional<Decimal> valor, Decimal &soma) {
        const db::Resultado c = cartaFrete(numDocOrig);
        const db::Linha *doc = c.vazio() ? nullptr : &c.primeira();
        const Decimal v = valor ? *valor : doc ? doc->decimal(u"VLRCARTAFRETE") : Decimal();
        linha(B(41) + T(doc ? doc->texto(u"NUMDOCUMENTO") : QString(), 22) + B(5) + N(v) + B(5) +
              T(pagamento::clienteDocumento(doc, "-", 35), 40));
        soma += v;
    };
    const db::Resultado trocas = consulta(
        pagamento::doTurno("MVLANCTROCPGTO", QStringLiteral("NUMORD, VLRCARTAFRETE"), "VLRCARTAFRETE"));
    if (!trocas.vazio())
        linha(QStringLiteral("A(S) CARTA(S) FRETE ABAIXO FORAM RECEBIDA(S) EM TROCA DE PAGTO."));
    for (const db::Linha &l : trocas)
        linhaCarta(l.texto(u"NUMORD"), l.decimal(u"VLRCARTAFRETE"), troca);
    const db::Resultado recebidos = consulta(pagamento::doTurno(
        "MVLANCREC", QStringLiteral("MVLANCREC.TIPODOCTO || MVLANCREC.CODDOCTO NUMDOCORIG"),
        "VLRCARTAFRETE"));
    if (!recebidos.vazio())
        linha(QStringLiteral("A(S) CARTA(S) FRETE(S) ABAIXO FORAM RECEBIDA(S) COMO PAGAMENTO."));
    for (const db::Linha &l : recebidos)
        linhaCarta(l.texto(u"NUMDOCORIG"), std::nullopt, recebido);
    if (venda <= Decimal())
        return;
    linha(QString());
    if (troca > Decimal())
        linha(B(40) + QStringLiteral("TROCA (R$)..............: ") + N(troca));
    if (recebido > Decimal())
        linha(B(40) + QStringLiteral("RECEBIMENTO (R$)........: ") + N(recebido));
    if (troca + recebido > Decimal())
        linha(B(40) + QStringLiteral("VENDA (R$)..............: ") + N(venda));
    linha(B(40) + QStringLiteral("TOTAL (R$)..............: ") + N(venda + troca + recebido));
}

void Execucao::ctf()
{
    const db::Linha *ecf = paramEcf();
    const QString tipo = ecf ? ecf->texto(u"TPDOCCTF") : QString();
    // Without the CTF document type there is no CTF list; the change cheques still follow.
    if (!tipo.trimmed().isEmpty()) {
        linha(QString());
        linha(QString());
        linha(QStringLiteral("CTF"));
        regra();
        m_pagina.escreve(QStringLiteral("PLACA"), 0, false);
        m_pagina.escreve(QStringLiteral("DOCUMENTO"), 40, false);
        m_pagina.escreve(QStringLiteral("VALOR R$"), 75, false);
        m_pagina.escreve(QStringLiteral("CLIENTE"), 88, true);
        regra(u'=');
        Decimal soma;
        for (const db::Linha &l : consulta(
                 pagamento::vendas(
                     QStringLiteral("DOCUREC.CODDOCTO, DOCUREC.VALORDOCTO, DOCUREC.CODCLIENTE DOCCLIENTE, "
                                    "RC.NOME DOCNOME"),
                     QStringLiteral("INNER JOIN DOCUREC ON DOCUREC.CODEMPRESA = :PCODEMPRESA "
                                    "AND DOCUREC.TIPODOCTO = :PTIPODOCTO "
                                    "AND DOCUREC.NUMDOCORIG STARTING WITH ") +
                         kDocOrigem +
                         QStringLiteral(" LEFT JOIN CLIENTE RC ON RC.CODCLIENTE = DOCUREC.CODCLIENTE"),
                     QStringLiteral("ENCERRA.VLRCTF > 0"), QStringLiteral(", DOCUREC.CODDOCTO")),
                 {{QStringLiteral("PTIPODOCTO"), tipo}})) {
            linha(T(l.texto(u"PLACA").left(9), 35) + B(5) + T(l.texto(u"CODDOCTO").left(23), 20) + B(8) +
                  N(l.decimal(u"VALORDOCTO")) + B(5) +
                  T((l.texto(u"DOCCLIENTE") + u'-' + l.texto(u"DOCNOME")).left(32), 40));
            soma += l.decimal(u"VALORDOCTO");
        }
        regra(u'=');
        linha(B(40) + QStringLiteral("TOTAL (R$) ..............:  ") + N(soma));
        linha(QString());
    }
    linha(QStringLiteral("CHEQUE TROCO EMITIDO(s)"));
    regra();
    linha(QStringLiteral(
        "BANCO                                      AGENCIA                   CONTA               "
        "NUMERO                     VENCIMENTO                VALOR R$"));
    regra(u'=');
    Decimal total;
    for (const db::Linha &l : consulta(pagamento::doTurno(
             "CHEQUETROCO",
             QStringLiteral(
                 "CHEQUETROCO.CODBANCO, CHEQUETROCO.CODAGENCIA, CHEQUETROCO.CONTA, CHEQUETROCO.NUMCHEQUE, "
                 "CHEQUETROCO.VENCIMENTO, CHEQUETROCO.VLRCHEQUE"),
             "VLRCHEQUE"))) {
        const QString vencimento =
            l.nulo(u"VENCIMENTO") ? kDataVazia : l.data(u"VENCIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
        linha(T(l.texto(u"CODBANCO").left(6), 40) + B(3) + T(l.texto(u"CODAGENCIA").left(11), 20) + B(6) +
              T(l.texto(u"CONTA").left(14), 15) + B(5) + T(l.texto(u"NUMCHEQUE").left(14), 24) + B(3) +
              vencimento + B(9) + N(l.decimal(u"VLRCHEQUE")));
        total += l.decimal(u"VLRCHEQUE");
    }
    regra(u'=');
    linha(QStringLiteral("TOTAL (R$) ==> ") + N(total));
}

} // namespace

Desfecho PImprimeFechamentoCaixa(db::Conexao &conexao, const FiltrosFechamentoCaixa &f, Pagina &pagina,
                                 const Andamento &andamento)
{
    return Execucao(conexao, f, pagina, andamento).roda();
}

} // namespace relatorios
