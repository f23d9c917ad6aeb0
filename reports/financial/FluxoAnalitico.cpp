#include "FluxoAnalitico.h"

#include "shell/db/Resultado.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Moeda.h"

#include <algorithm>
#include <tuple>

namespace relatorios {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");
const QString kValor = QStringLiteral("###,###0.00");
const QString kMoedaBase = QStringLiteral("01");
const QDate kInicioHistorico(1900, 1, 1);

// Each term of an open amount on its own: a title whose discount or return was never written is still
// open by the rest.
const char kAbertoReceber[] = "COALESCE(DOCUREC.VALORDOCTO, 0) - COALESCE(DOCUREC.VALORDESC, 0) - "
                              "COALESCE(DOCUREC.VALORPAGO, 0) - COALESCE(DOCUREC.VALORDEVOL, 0)";
const char kAbertoPagar[] = "COALESCE(DOCUPAG.VALORDOCTO, 0) - COALESCE(DOCUPAG.VALORDESC, 0) - "
                            "COALESCE(DOCUPAG.VALORPAGO, 0)";

QString textoCortado(const QString &t, int n)
{
    return t.trimmed().left(n);
}

db::Resultado receber(db::Conexao &cx, const FiltrosFluxoAnalitico &f, const QDate &ini, const QDate &fim)
{
    QString sql =
        QStringLiteral("SELECT DOCUREC.CODEMPRESA, DOCUREC.DT_VENCIMENTO, DOCUREC.TIPODOCTO, "
                       "DOCUREC.CODDOCTO, DOCUREC.CODMOEDA, DOCUREC.OBSERVACAO, CLIENTE.NOME, ") +
        QLatin1String(kAbertoReceber) +
        QStringLiteral(" MVALOR FROM DOCUREC INNER JOIN CARTEIR ON CARTEIR.CODCART = DOCUREC.CODCART "
                       "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = DOCUREC.CODCLIENTE "
                       "WHERE DOCUREC.CODEMPRESA BETWEEN :PCODEMPRESA1 AND :PCODEMPRESA2 "
                       "AND DOCUREC.DT_VENCIMENTO BETWEEN :PDATAINI AND :PDATAFIM "
                       "AND DOCUREC.SITUACAO IN ('1', '3', '5') AND CARTEIR.CONSIDERAREC <> 'N'");
    if (!f.clasCli.trimmed().isEmpty())
        sql += QStringLiteral(" AND CLIENTE.CODCLASCLI = :PCODCLASCLI");
    sql += QStringLiteral(" ORDER BY DOCUREC.CODEMPRESA, DOCUREC.DT_VENCIMENTO");
    return cx.consultarComPresentes(sql, {{QStringLiteral("PCODEMPRESA1"), f.empresaIni},
                                          {QStringLiteral("PCODEMPRESA2"), f.empresaFim},
                                          {QStringLiteral("PDATAINI"), ini},
                                          {QStringLiteral("PDATAFIM"), fim},
                                          {QStringLiteral("PCODCLASCLI"), f.clasCli.trimmed()}});
}

db::Resultado pagar(db::Conexao &cx, const FiltrosFluxoAnalitico &f, const QDate &ini, const QDate &fim)
{
    return cx.consultar(
        QStringLiteral("SELECT DOCUPAG.CODEMPRESA, DOCUPAG.DT_VENCIMENTO, DOCUPAG.TIPODOCTO, "
                       "DOCUPAG.CODDOCTO, DOCUPAG.CODMOEDA, DOCUPAG.HISTORICO, FORNECE.NOME, ") +
            QLatin1String(kAbertoPagar) +
            QStringLiteral(" MVALOR FROM DOCUPAG LEFT JOIN FORNECE ON FORNECE.CODFORNEC = "
                           "DOCUPAG.CODFORNEC WHERE DOCUPAG.CODEMPRESA BETWEEN :EMPRESA1 AND "
                           ":EMPRESA2 AND DOCUPAG.DT_VENCIMENTO BETWEEN :DATAINI AND :DATAFIM "
                           "AND DOCUPAG.SITUACAO IN ('1', '3', '5')"),
        {{QStringLiteral("EMPRESA1"), f.empresaIni},
         {QStringLiteral("EMPRESA2"), f.empresaFim},
         {QStringLiteral("DATAINI"), ini},
         {QStringLiteral("DATAFIM"), fim}});
}

// A cheque still held: not passed on and not returned (a returned cheque is no longer money to come).
const char kChequeEmMaos[] = "(PRETERC.LANCADO <> 'S' OR PRETERC.LANCADO IS NULL) AND "
                             "COALESCE(PRETERC.CHDEVOLVIDO, 'N') <> 'S'";

db::Resultado chequesRecebidos(db::Conexao &cx, const FiltrosFluxoAnalitico &f)
{
    // Left to the client: a cheque of a drawer without a client register is still money to come.
    QString sql =
        QStringLiteral("SELECT PRETERC.CODEMPRESA, PRETERC.DT_ENTRADA, PRETERC.NUMCHEQUE, "
                       "PRETERC.CODAGEN, PRETERC.CONTA, PRETERC.VLRCHEQUE, CLIENTE.NOME FROM PRETERC "
                       "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PRETERC.CODCLIENTE "
                       "WHERE PRETERC.CODEMPRESA BETWEEN :PEMPRESA1 AND :PEMPRESA2 "
                       "AND PRETERC.DT_ENTRADA BETWEEN :PDATAINI AND :PDATAFIM AND ") +
        QLatin1String(kChequeEmMaos);
    if (!f.clasCli.trimmed().isEmpty())
        sql += QStringLiteral(" AND CLIENTE.CODCLASCLI = :PCODCLASCLI");
    sql += QStringLiteral(" ORDER BY PRETERC.DT_ENTRADA");
    return cx.consultarComPresentes(sql, {{QStringLiteral("PEMPRESA1"), f.empresaIni},
                                          {QStringLiteral("PEMPRESA2"), f.empresaFim},
                                          {QStringLiteral("PDATAINI"), f.dataIni},
                                          {QStringLiteral("PDATAFIM"), f.dataFim},
                                          {QStringLiteral("PCODCLASCLI"), f.clasCli.trimmed()}});
}

db::Resultado chequesEmitidos(db::Conexao &cx, const FiltrosFluxoAnalitico &f)
{
    return cx.consultar(
        QStringLiteral("SELECT PREDATA.CODEMPRESA, PREDATA.DT_ENTRADA, PREDATA.NUMCHEQUE, PREDATA.CODAGEN, "
                       "PREDATA.CONTA, PREDATA.VLRCHEQUE, FORNECE.NOME FROM PREDATA "
                       "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = PREDATA.CODFORNEC "
                       "WHERE (PREDATA.CODEMPRESA BETWEEN :PCODEMPRESA1 AND :PCODEMPRESA2 OR "
                       "PREDATA.CODEMPRESA = 'ZZ') AND PREDATA.DT_ENTRADA BETWEEN :PDATAINI AND :PDATAFIM "
                       "AND (PREDATA.LANCADO = 'N' OR PREDATA.LANCADO IS NULL)"),
        {{QStringLiteral("PCODEMPRESA1"), f.empresaIni},
         {QStringLiteral("PCODEMPRESA2"), f.empresaFim},
         {QStringLiteral("PDATAINI"), f.dataIni},
         {QStringLiteral("PDATAFIM"), f.dataFim}});
}

Decimal emMoedaBase(db::Conexao &cx, const shell::Sessao &sessao, const db::Linha &l)
{
    return shell::FConverteMoedaValor(cx, sessao, l.texto(u"CODMOEDA").trimmed(), kMoedaBase,
                                      l.data(u"DT_VENCIMENTO").toString(kData), l.decimal(u"MVALOR"));
}

QString documentoCheque(const db::Linha &l)
{
    return (l.texto(u"NUMCHEQUE").trimmed() + l.texto(u"CODAGEN").trimmed() + l.texto(u"CONTA").trimmed())
        .left(15);
}

bool parou(const Andamento &a)
{
    if (a.passo)
        a.passo();
    return a.parar && a.parar();
}

QString valor(const Decimal &v)
{
    return FNumero(kValor, v);
}

// The titles to receive ("C", OBSERVACAO as history) or to pay ("F", HISTORICO) of a source's query;
// false when the stop flag was raised.
bool titulos(db::Conexao &conexao, const shell::Sessao &sessao, const db::Resultado &r, bool aReceber,
             const Andamento &andamento, std::vector<LinhaFluxo> &linhas)
{
    andamento.recomeca(r.quantidade());
    for (const db::Linha &l : r) {
        if (parou(andamento))
            return false;
        LinhaFluxo x;
        x.data = l.data(u"DT_VENCIMENTO");
        x.cliFor = aReceber ? QStringLiteral("C") : QStringLiteral("F");
        x.codEmpresa = l.texto(u"CODEMPRESA").trimmed();
        x.nome = textoCortado(l.texto(u"NOME"), 60);
        x.tipoDocto = l.texto(u"TIPODOCTO").trimmed();
        x.codDocto = textoCortado(l.texto(u"CODDOCTO"), 15);
        (aReceber ? x.vlReceber : x.vlPagar) = emMoedaBase(conexao, sessao, l);
        x.historico = textoCortado(l.texto(aReceber ? u"OBSERVACAO" : u"HISTORICO"), 60);
        linhas.push_back(std::move(x));
    }
    return true;
}

// The cheques received ("C", type "CH") or issued ("F", no type) of a source's query; false when the stop
// flag was raised.
bool cheques(const db::Resultado &r, bool recebidos, const Andamento &andamento,
             std::vector<LinhaFluxo> &linhas)
{
    for (const db::Linha &l : r) {
        if (parou(andamento))
            return false;
        LinhaFluxo x;
        x.data = l.data(u"DT_ENTRADA");
        x.docCheque = 1;
        x.cliFor = recebidos ? QStringLiteral("C") : QStringLiteral("F");
        x.codEmpresa = l.texto(u"CODEMPRESA").trimmed();
        x.nome = textoCortado(l.texto(u"NOME"), 60);
        if (recebidos)
            x.tipoDocto = QStringLiteral("CH");
        x.codDocto = documentoCheque(l);
        (recebidos ? x.vlReceber : x.vlPagar) = l.decimal(u"VLRCHEQUE");
        linhas.push_back(std::move(x));
    }
    return true;
}

} // namespace

bool operator<(const LinhaFluxo &a, const LinhaFluxo &b)
{
    return std::tie(a.data, a.docCheque, a.codEmpresa, a.cliFor, a.tipoDocto, a.codDocto) <
           std::tie(b.data, b.docCheque, b.codEmpresa, b.cliFor, b.tipoDocto, b.codDocto);
}

void PCompletaFiliais(db::Conexao &conexao, QString &empresaIni, QString &empresaFim)
{
    if (!empresaIni.trimmed().isEmpty() && !empresaFim.trimmed().isEmpty())
        return;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT MIN(CODEMPRESA) PRIMEIRA, MAX(CODEMPRESA) ULTIMA FROM FILIAIS"));
    if (r.vazio())
        return;
    if (empresaIni.trimmed().isEmpty())
        empresaIni = r[0].texto(u"PRIMEIRA").trimmed();
    if (empresaFim.trimmed().isEmpty())
        empresaFim = r[0].texto(u"ULTIMA").trimmed();
}

bool PColetaFonteFluxo(db::Conexao &conexao, const shell::Sessao &sessao, const FiltrosFluxoAnalitico &f,
                       FonteFluxo fonte, const Andamento &andamento, std::vector<LinhaFluxo> &linhas)
{
    switch (fonte) {
    case FonteFluxo::Receber:
        return titulos(conexao, sessao, receber(conexao, f, f.dataIni, f.dataFim), true, andamento, linhas);
    case FonteFluxo::Pagar:
        return titulos(conexao, sessao, pagar(conexao, f, f.dataIni, f.dataFim), false, andamento, linhas);
    case FonteFluxo::ChequesRecebidos:
        return cheques(chequesRecebidos(conexao, f), true, andamento, linhas);
    case FonteFluxo::ChequesEmitidos:
        return cheques(chequesEmitidos(conexao, f), false, andamento, linhas);
    }
    return true;
}

std::optional<std::vector<LinhaFluxo>> PMontaFluxoCaixa(db::Conexao &conexao, const shell::Sessao &sessao,
                                                        const FiltrosFluxoAnalitico &f,
                                                        const Andamento &andamento)
{
    std::vector<LinhaFluxo> linhas;
    for (const FonteFluxo fonte : {FonteFluxo::Receber, FonteFluxo::Pagar, FonteFluxo::ChequesRecebidos,
                                   FonteFluxo::ChequesEmitidos}) {
        if (fonte == FonteFluxo::Receber && f.naoListarReceber)
            continue;
        if (!PColetaFonteFluxo(conexao, sessao, f, fonte, andamento, linhas))
            return std::nullopt;
    }
    std::stable_sort(linhas.begin(), linhas.end());
    return linhas;
}

SaldosAnteriores PCalculaSaldosAnteriores(db::Conexao &conexao, const shell::Sessao &sessao,
                                          const FiltrosFluxoAnalitico &f)
{
    SaldosAnteriores s;
    const QDate vespera = f.dataIni.addDays(-1);
    for (const db::Linha &l : pagar(conexao, f, kInicioHistorico, vespera))
        s.pagar += emMoedaBase(conexao, sessao, l);
    // Also when the receivables are not listed: the balance is the company's, not the listing's.
    for (const db::Linha &l : receber(conexao, f, kInicioHistorico, vespera))
        s.receber += emMoedaBase(conexao, sessao, l);
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT SUM(PRETERC.VLRCHEQUE) SDANTERIORCH FROM PRETERC WHERE PRETERC.CODEMPRESA BETWEEN "
            ":EMPRESA1 AND :EMPRESA2 AND PRETERC.DT_ENTRADA BETWEEN :DATAINI AND :DATAFIM AND ") +
            QLatin1String(kChequeEmMaos),
        {{QStringLiteral("EMPRESA1"), f.empresaIni},
         {QStringLiteral("EMPRESA2"), f.empresaFim},
         {QStringLiteral("DATAINI"), kInicioHistorico},
         {QStringLiteral("DATAFIM"), vespera}});
    if (!r.vazio())
        s.cheques = r[0].decimal(u"SDANTERIORCH");
    return s;
}

std::optional<Decimal> FSaldoBancarioFluxo(db::Conexao &conexao, const shell::Sessao &sessao,
                                           const QString &empresaIni, const QString &empresaFim,
                                           const Andamento &andamento)
{
    Decimal total;
    const QString sql =
        QStringLiteral("SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA FROM CONTAS WHERE CODEMPRESA "
                       "BETWEEN :CODEMPRESAINI AND :CODEMPRESAFIM ORDER BY CODBANCO, CODAGEN, CONTA");
    for (const auto &[ini, fim] :
         {std::pair{empresaIni, empresaFim}, std::pair{QStringLiteral("ZZ"), QStringLiteral("ZZ")}}) {
        for (const db::Linha &l : conexao.consultar(
                 sql, {{QStringLiteral("CODEMPRESAINI"), ini}, {QStringLiteral("CODEMPRESAFIM"), fim}})) {
            if (andamento.parar && andamento.parar())
                return std::nullopt;
            total += shell::PSaldoContaBancaria(conexao, l.texto(u"CODEMPRESA").trimmed(),
                                                l.texto(u"CODBANCO").trimmed(), l.texto(u"CODAGEN").trimmed(),
                                                l.texto(u"CONTA").trimmed(), sessao.DataMovAtual, QString())
                         .saldo;
        }
    }
    return total;
}

std::optional<Decimal> FSaldoCaixaFluxo(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const QString &empresaIni, const QString &empresaFim,
                                        const Andamento &andamento)
{
    Decimal total;
    const db::Resultado filiais = conexao.consultar(
        QStringLiteral(
            "SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA BETWEEN :INI AND :FIM ORDER BY CODEMPRESA"),
        {{QStringLiteral("INI"), empresaIni}, {QStringLiteral("FIM"), empresaFim}});
    andamento.recomeca(filiais.quantidade());
    for (const db::Linha &l : filiais) {
        andamento.avanca();
        if (andamento.parou())
            return std::nullopt;
        total += shell::FSaldoCaixa(conexao, l.texto(u"CODEMPRESA").trimmed(), sessao.DataMovAtual);
    }
    return total;
}

std::optional<SaldosFluxo> FSaldosFluxo(db::Conexao &conexao, const shell::Sessao &sessao,
                                        const FiltrosFluxoAnalitico &f, const Andamento &andamento)
{
    SaldosFluxo s;
    if (f.saldoAnterior)
        s.anteriores = PCalculaSaldosAnteriores(conexao, sessao, f);
    if (f.saldoBancario) {
        const auto b = FSaldoBancarioFluxo(conexao, sessao, f.empresaIni, f.empresaFim, andamento);
        if (!b)
            return std::nullopt;
        s.bancario = *b;
    }
    if (f.saldoCaixa) {
        const auto c = FSaldoCaixaFluxo(conexao, sessao, f.empresaIni, f.empresaFim, andamento);
        if (!c)
            return std::nullopt;
        s.caixa = *c;
    }
    return s;
}

Decimal FSaldoInicialFluxo(const FiltrosFluxoAnalitico &f, const SaldosFluxo &s)
{
    Decimal acumulado;
    if (f.saldoAnterior) {
        acumulado += s.anteriores.receber - s.anteriores.pagar;
        if (f.chequesRecebidos)
            acumulado += s.anteriores.cheques;
    }
    if (f.saldoBancario)
        acumulado += s.bancario;
    if (f.saldoCaixa)
        acumulado += s.caixa;
    return acumulado;
}

Cabecalho FCabecalhoFluxoAnalitico()
{
    Cabecalho c;
    c.largura = 160;
    c.titulo1 = QStringLiteral("FLUXO DE CAIXA ANALITICO");
    return c;
}

namespace {

// Writes one 160-column line field by field, as the engine does.
class Escrita
{
public:
    explicit Escrita(Pagina &p) : m_p(p) {}
    void em(int coluna, const QString &t) { m_p.escreve(t, coluna, false); }
    void fim(int coluna, const QString &t) { m_p.escreve(t, coluna, true); }
    void vazia() { m_p.linha(QString()); }

private:
    Pagina &m_p;
};

} // namespace

// A heading line of "text,column;..." pairs, each text at its column.
QString FLinhaColunas(const QString &definicao)
{
    QString linha;
    for (const QString &par : definicao.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int virgula = par.lastIndexOf(QLatin1Char(','));
        const int coluna = par.mid(virgula + 1).toInt();
        if (linha.size() < coluna)
            linha += FBrancos(coluna - int(linha.size()));
        linha += par.left(virgula);
    }
    return linha;
}

QStringList FColunasFluxoAnalitico()
{
    return {FLinhaColunas(QStringLiteral("Ct.a receber,110;Ct.a pagar,124")),
            FLinhaColunas(QStringLiteral("Data.,000;Descricao,011;Histórico,044;Emp,085;TD,089;Documento,093;"
                                         "/Ch.recebido,110;/Ch.emitido,124;Saldo,142;Saldo Acum.,150"))};
}

Desfecho PImprimeFluxoAnalitico(const std::vector<LinhaFluxo> &linhas, const FiltrosFluxoAnalitico &f,
                                const SaldosFluxo &s, Pagina &pagina, const Andamento &andamento)
{
    if (!pagina.inicia(FCabecalhoFluxoAnalitico()))
        return Desfecho::SemImpressora;
    for (const QString &c : FColunasFluxoAnalitico())
        pagina.linha(c);
    Escrita e(pagina);

    Decimal acumulado;
    if (f.saldoAnterior) {
        acumulado += s.anteriores.receber - s.anteriores.pagar;
        e.em(0, QStringLiteral("SALDO ANTERIOR (PAGAR E RECEBER) >>>>>>"));
        e.em(110, valor(s.anteriores.receber));
        e.em(124, valor(s.anteriores.pagar));
        e.em(136, valor(s.anteriores.receber - s.anteriores.pagar));
        e.fim(149, valor(acumulado));
        if (f.chequesRecebidos) {
            acumulado += s.anteriores.cheques;
            e.em(0, QStringLiteral("SALDO ANTERIOR (CH. PRE A RECEBER) >>>>"));
            e.em(110, valor(s.anteriores.cheques));
            e.em(136, valor(s.anteriores.cheques));
            e.fim(149, valor(acumulado));
        }
    }
    if (f.saldoBancario) {
        acumulado += s.bancario;
        e.em(0, QStringLiteral("SALDO BANCARIO >>>>>>>>>>>>>>>>>>>>>>>>"));
        e.em(136, valor(s.bancario));
        e.fim(149, valor(acumulado));
    }
    if (f.saldoCaixa) {
        acumulado += s.caixa;
        e.em(0, QStringLiteral("SALDO DO CAIXA >>>>>>>>>>>>>>>>>>>>>>>>"));
        e.em(136, valor(s.caixa));
        e.fim(149, valor(acumulado));
        e.em(0, QStringLiteral("SALDO ACUMULADO ") + FTracos(131));
        e.fim(149, valor(acumulado));
    }
    e.vazia();
    acumulado = FSaldoInicialFluxo(f, s);

    // The receivable column of the totals: empty when receivables are left out, unless received
    // cheques still count there.
    const bool mostraReceber = !f.naoListarReceber || f.chequesRecebidos;
    Decimal geralReceber, geralPagar;
    const auto totais = [&](const QString &rotulo, const Decimal &rec, const Decimal &pag) {
        e.em(0, rotulo);
        if (mostraReceber)
            e.em(110, valor(rec));
        e.em(124, valor(pag));
        if (!f.naoListarReceber)
            e.em(136, valor(rec - pag));
        e.fim(149, valor(acumulado));
        e.vazia();
    };
    const auto detalhe = [&](const LinhaFluxo &l) {
        e.em(0, l.data.toString(kData));
        e.em(11, l.nome.left(30));
        e.em(44, l.historico.left(40));
        e.em(85, l.codEmpresa);
        e.em(89, l.tipoDocto);
        e.em(93, l.codDocto.left(15));
        if (l.cliFor == QLatin1String("C"))
            e.em(110, valor(l.vlReceber));
        else
            e.em(124, valor(l.vlPagar));
        e.fim(149, valor(acumulado));
    };

    std::size_t i = 0;
    while (i < linhas.size()) {
        const QDate dia = linhas[i].data;
        const QString textoDia = dia.toString(kData);
        Decimal diaReceber, diaPagar;
        while (i < linhas.size() && linhas[i].data == dia) {
            const int grupo = linhas[i].docCheque;
            Decimal subReceber, subPagar;
            while (i < linhas.size() && linhas[i].data == dia && linhas[i].docCheque == grupo) {
                const LinhaFluxo &l = linhas[i];
                if (parou(andamento)) {
                    e.vazia();
                    e.fim(0, QStringLiteral("**** RELATORIO INTERROMPIDO PELO USUARIO ****"));
                    pagina.finaliza();
                    return Desfecho::Interrompido;
                }
                ++i;
                const bool receberLinha = l.cliFor == QLatin1String("C");
                if (receberLinha && f.naoListarReceber)
                    continue;
                if (grupo == 0) {
                    if (receberLinha)
                        subReceber += l.vlReceber;
                    else
                        subPagar += l.vlPagar;
                    acumulado += l.vlReceber - l.vlPagar;
                    detalhe(l);
                    continue;
                }
                if (receberLinha && f.chequesRecebidos) {
                    subReceber += l.vlReceber;
                    acumulado += l.vlReceber;
                } else if (!receberLinha && f.chequesEmitidos) {
                    subPagar += l.vlPagar;
                    acumulado -= l.vlPagar;
                }
                if (f.visualizarCheques)
                    detalhe(l);
            }
            // Every group enters the day total, also a negative one: the totals must agree with the
            // running balance.
            diaReceber += subReceber;
            diaPagar += subPagar;
            if (subReceber != Decimal() || subPagar != Decimal())
                totais(grupo == 0 ? QStringLiteral("SUBTOTAL DOCUMENTOS DIA ") + textoDia + QLatin1Char(' ') +
                                        FTracos(74)
                                  : QStringLiteral("SUBTOTAL CHEQUES DIA ") + textoDia + QLatin1Char(' ') +
                                        FTracos(77),
                       subReceber, subPagar);
        }
        geralReceber += diaReceber;
        geralPagar += diaPagar;
        if (geralReceber != Decimal() || geralPagar != Decimal())
            totais(QStringLiteral("TOTAL DIA ") + textoDia + QLatin1Char(' ') + FTracos(88), diaReceber,
                   diaPagar);
    }

    e.fim(0, FTracos(160, QLatin1Char('=')));
    if (mostraReceber)
        e.em(110, valor(geralReceber));
    if (f.naoListarReceber && !f.chequesRecebidos)
        e.fim(124, valor(geralPagar));
    else {
        e.em(124, valor(geralPagar));
        e.fim(136, valor(geralReceber - geralPagar));
    }
    e.fim(0, FTracos(160, QLatin1Char('=')));
    e.em(0, QStringLiteral("*** OBSERVACAO IMPORTANTE *** TITULOS DESCONTADOS/NEGOCIADOS NAO APARECEM NESTE "
                           "RELATORIO"));
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
