#include "FluxoSintetico.h"

#include "shell/db/Resultado.h"

#include <map>

namespace relatorios {

namespace {

const QString kValor = QStringLiteral("###,##0.00");
const int kLargura = 105;

FiltrosFluxoAnalitico comoAnalitico(const FiltrosFluxoSintetico &f)
{
    FiltrosFluxoAnalitico a;
    a.empresaIni = f.empresaIni;
    a.empresaFim = f.empresaFim;
    a.dataIni = f.dataIni;
    a.dataFim = f.dataFim;
    a.clasCli = f.clasCli;
    return a;
}

QString valor(const Decimal &v)
{
    return FNumero(kValor, v);
}

void avisa(const std::function<void(const QString &)> &etapa, const QString &texto)
{
    if (etapa)
        etapa(texto);
}

} // namespace

void PCompletaFiliaisSintetico(db::Conexao &conexao, QString &empresaIni, QString &empresaFim)
{
    if (empresaIni.trimmed().isEmpty())
        empresaIni = QStringLiteral("00");
    if (!empresaFim.trimmed().isEmpty())
        return;
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT MAX(CODEMPRESA) ULTIMA FROM FILIAIS"));
    empresaFim = r.vazio() ? QString() : r[0].texto(u"ULTIMA").trimmed();
}

std::optional<std::vector<DiaFluxo>> PMontaFluxoSintetico(db::Conexao &conexao, const shell::Sessao &sessao,
                                                          const FiltrosFluxoSintetico &f,
                                                          const Andamento &andamento,
                                                          const std::function<void(const QString &)> &etapa)
{
    const FiltrosFluxoAnalitico a = comoAnalitico(f);
    std::map<QDate, DiaFluxo> dias;
    const auto coleta = [&](FonteFluxo fonte, const QString &texto) {
        if (!texto.isEmpty())
            avisa(etapa, texto);
        std::vector<LinhaFluxo> linhas;
        if (!PColetaFonteFluxo(conexao, sessao, a, fonte, andamento, linhas))
            return false;
        for (const LinhaFluxo &l : linhas) {
            DiaFluxo &d = dias[l.data];
            d.data = l.data;
            switch (fonte) {
            case FonteFluxo::Receber:
                d.receber += l.vlReceber;
                break;
            case FonteFluxo::Pagar:
                d.pagar += l.vlPagar;
                break;
            case FonteFluxo::ChequesRecebidos:
                d.chReceber += l.vlReceber;
                break;
            case FonteFluxo::ChequesEmitidos:
                d.chPagar += l.vlPagar;
                break;
            }
        }
        return true;
    };
    if (!coleta(FonteFluxo::Receber, QStringLiteral("Preparando Contas a Receber")) ||
        !coleta(FonteFluxo::Pagar, QStringLiteral("Preparando Contas a Pagar")))
        return std::nullopt;
    if (f.chequesRecebidos && !coleta(FonteFluxo::ChequesRecebidos, QString()))
        return std::nullopt;
    if (f.chequesEmitidos && !coleta(FonteFluxo::ChequesEmitidos, QString()))
        return std::nullopt;
    std::vector<DiaFluxo> r;
    r.reserve(dias.size());
    for (auto &[data, dia] : dias)
        r.push_back(std::move(dia));
    return r;
}

std::optional<Decimal> FSaldoEstoqueFluxo(db::Conexao &conexao, const QString &empresaIni,
                                          const QString &empresaFim, PrecoEstoque preco,
                                          const Andamento &andamento)
{
    const QString coluna = preco == PrecoEstoque::Custo   ? QStringLiteral("COMPPROD.PRECOCUSTO")
                           : preco == PrecoEstoque::Medio ? QStringLiteral("COMPPROD.PRECOMEDIO")
                                                          : QStringLiteral("PRODUTO.PRECO");
    // Only the branches of the range: another branch's shelves are not this range's money.
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT ") + coluna +
            QStringLiteral(" * COMPPROD.ESTOQUE VALOR FROM COMPPROD INNER JOIN PRODUTO ON PRODUTO.CODPROD = "
                           "COMPPROD.CODPROD WHERE COMPPROD.CODEMPRESA BETWEEN :EMPRESA1 AND :EMPRESA2"),
        {{QStringLiteral("EMPRESA1"), empresaIni}, {QStringLiteral("EMPRESA2"), empresaFim}});
    andamento.recomeca(r.quantidade());
    Decimal total;
    for (const db::Linha &l : r) {
        andamento.avanca();
        if (andamento.parou())
            return std::nullopt;
        total += l.decimal(u"VALOR");
    }
    return total;
}

std::optional<SaldosSintetico> FSaldosSintetico(db::Conexao &conexao, const shell::Sessao &sessao,
                                                const FiltrosFluxoSintetico &f, const Andamento &andamento,
                                                const std::function<void(const QString &)> &etapa)
{
    SaldosSintetico s;
    if (f.saldoAnterior) {
        // Cheques do not enter the previous balance.
        const SaldosAnteriores ant = PCalculaSaldosAnteriores(conexao, sessao, comoAnalitico(f));
        s.antReceber = ant.receber;
        s.antPagar = ant.pagar;
    }
    if (f.saldoBancario) {
        const auto b = FSaldoBancarioFluxo(conexao, sessao, f.empresaIni, f.empresaFim, andamento);
        if (!b)
            return std::nullopt;
        s.bancario = *b;
    }
    if (f.saldoCaixa) {
        avisa(etapa, QStringLiteral("Calculando o Saldo do Caixa."));
        const auto c = FSaldoCaixaFluxo(conexao, sessao, f.empresaIni, f.empresaFim, andamento);
        if (!c)
            return std::nullopt;
        s.caixa = *c;
    }
    if (f.saldoEstoque) {
        avisa(etapa, QStringLiteral("Calculando o Saldo do Estoque."));
        const auto e = FSaldoEstoqueFluxo(conexao, f.empresaIni, f.empresaFim, f.preco, andamento);
        if (!e)
            return std::nullopt;
        s.estoque = *e;
    }
    return s;
}

QString FColunasFluxoSintetico()
{
    return QStringLiteral(
        "Data.,000;A Receber,016;Ch Receber,031;A Pagar,046;Ch Pagar,061;Saldo,076;Saldo Acum.,091");
}

Desfecho PImprimeFluxoSintetico(const std::vector<DiaFluxo> &dias, const FiltrosFluxoSintetico &f,
                                const SaldosSintetico &s, Pagina &pagina, const Andamento &andamento)
{
    pagina.defineColunas(FColunasFluxoSintetico(), false);
    Cabecalho c;
    c.largura = kLargura;
    c.titulo1 = QStringLiteral("FLUXO DE CAIXA SINTETICO");
    if (!pagina.inicia(c))
        return Desfecho::SemImpressora;
    const auto em = [&](int coluna, const QString &t) { pagina.escreve(t, coluna, false); };
    const auto fim = [&](int coluna, const QString &t) { pagina.escreve(t, coluna, true); };

    Decimal acumulado;
    if (f.saldoAnterior) {
        acumulado += s.antReceber - s.antPagar;
        em(0, QStringLiteral("SALDO ANTERIOR "));
        em(16, valor(s.antReceber));
        em(46, valor(s.antPagar));
        em(76, valor(s.antReceber - s.antPagar));
        fim(91, valor(acumulado));
    }
    if (f.saldoBancario) {
        acumulado += s.bancario;
        em(0, QStringLiteral("SALDO BANCARIO "));
        em(76, valor(s.bancario));
        fim(91, valor(acumulado));
    }
    if (f.saldoCaixa) {
        acumulado += s.caixa;
        em(0, QStringLiteral("SALDO DO CAIXA "));
        em(76, valor(s.caixa));
        fim(91, valor(acumulado));
    }
    if (f.saldoEstoque) {
        acumulado += s.estoque;
        pagina.linha(QStringLiteral("SALDO DO ESTOQUE"));
        em(0, f.preco == PrecoEstoque::Custo   ? QStringLiteral("(PREÇO DE CUSTO)")
              : f.preco == PrecoEstoque::Medio ? QStringLiteral("(PREÇO MÉDIO)")
                                               : QStringLiteral("(PREÇO DE VENDA)"));
        em(76, valor(s.estoque));
        fim(91, valor(acumulado));
    }
    pagina.linha(QString());

    andamento.recomeca(int(dias.size()));
    Decimal receber, chReceber, pagar, chPagar;
    for (const DiaFluxo &d : dias) {
        andamento.avanca();
        em(0, d.data.toString(QStringLiteral("dd/MM/yyyy")));
        if (andamento.parou()) {
            pagina.linha(QString());
            pagina.linha(QStringLiteral("**** RELATORIO INTERROMPIDO PELO USUARIO ****"));
            pagina.finalizaSemQuebra();
            return Desfecho::Interrompido;
        }
        const Decimal saldoDia = (d.receber + d.chReceber) - (d.pagar + d.chPagar);
        acumulado += saldoDia;
        receber += d.receber;
        chReceber += d.chReceber;
        pagar += d.pagar;
        chPagar += d.chPagar;
        em(16, valor(d.receber));
        em(31, valor(d.chReceber));
        em(46, valor(d.pagar));
        em(61, valor(d.chPagar));
        em(76, valor(saldoDia));
        fim(91, valor(acumulado));
        if (f.espacamentoDuplo)
            pagina.linha(QString());
    }
    pagina.linha(FTracos(kLargura, QLatin1Char('=')));
    em(16, valor(receber));
    em(31, valor(chReceber));
    em(46, valor(pagar));
    em(61, valor(chPagar));
    fim(91, valor(acumulado));
    pagina.linha(FTracos(kLargura, QLatin1Char('=')));
    // The job ends on the totals' page: no page break before it.
    pagina.finalizaSemQuebra();
    return Desfecho::Impresso;
}

} // namespace relatorios
