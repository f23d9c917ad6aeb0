#include "MovimentoCaixa.h"

#include "shell/db/Resultado.h"
#include "shell/estoque/MvGeral.h"
#include "shell/texto/Funcoes.h"

#include <vector>

namespace relatorios {

namespace {

const QString kData = QStringLiteral("dd/MM/yyyy");

} // namespace

Desfecho PImprimeDiferencasCaixa(db::Conexao &conexao, const FiltrosDiferencasCaixa &f, Pagina &pagina,
                                 const Andamento &andamento)
{
    QString sql = QStringLiteral("SELECT FECHAMC.*, TURNOS.DESCRICAO FROM FECHAMC "
                                 "LEFT JOIN TURNOS ON TURNOS.CODTURNO = FECHAMC.CODTURNO "
                                 "WHERE FECHAMC.CODEMPRESA = :PCODEMPRESA "
                                 "AND FECHAMC.DTENCERRA BETWEEN :PDATAINI AND :PDATAFIM");
    if (!f.codTurno.isEmpty())
        sql += QStringLiteral(" AND FECHAMC.CODTURNO = :PCODTURNO");
    sql += QStringLiteral(" ORDER BY FECHAMC.CODEMPRESA, FECHAMC.DTENCERRA, FECHAMC.CODTURNO");
    const db::Resultado r = conexao.consultarComPresentes(sql, {{QStringLiteral("PCODEMPRESA"), f.empresa},
                                                                {QStringLiteral("PDATAINI"), f.dataIni},
                                                                {QStringLiteral("PDATAFIM"), f.dataFim},
                                                                {QStringLiteral("PCODTURNO"), f.codTurno}});
    if (r.vazio())
        return Desfecho::SemDados;
    Cabecalho cab;
    cab.largura = 127;
    cab.titulo1 = QStringLiteral("DIFERENCAS NO CAIXA");
    cab.titulo2 = QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim;
    pagina.defineColunas(
        QStringLiteral("DATA,000;TURNO,015;MOVIMENTO,053;CAIXA,072;SUPRIMENTO,085;SANGRIA,105;DIFERENCA,118"),
        false);
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    const QString m = QStringLiteral("########0.00"), mf = QStringLiteral("######0.00");
    Decimal movimentos, caixas, suprimentos, sangrias;
    for (const db::Linha &l : r) {
        andamento.avanca();
        if (andamento.parou())
            return Desfecho::Interrompido;
        const Decimal movimento = l.decimal(u"TOTMOVIMENTO") + l.decimal(u"TOTMOVIMENTOSERV");
        const Decimal caixa = l.decimal(u"TOTCAIXA") + l.decimal(u"TOTCAIXASERV");
        pagina.escreve(l.data(u"DTENCERRA").toString(kData), 0, false);
        pagina.escreve(l.texto(u"CODTURNO") + QLatin1Char(' ') + l.texto(u"DESCRICAO"), 15, false);
        pagina.escreve(FNumero(m, movimento), 50, false);
        pagina.escreve(FNumero(m, caixa), 65, false);
        pagina.escreve(FNumero(m, l.decimal(u"SUPRIMENTO")), 83, false);
        pagina.escreve(FNumero(m, l.decimal(u"SANGRIA")), 100, false);
        // The line's difference is taken over the same amounts as its movement and cash, services
        // included, so that the lines add up to the final difference.
        pagina.escreve(FNumero(m, caixa - movimento), 115, true);
        if (f.frentistas) {
            pagina.linha(QString());
            // The seller's name is cut to 20 (and the heading drawn in by as much) so that the line
            // fits the page.
            pagina.linha(
                QStringLiteral("FRENTISTA                  TIPO    DINHEIRO      CARTAO      CHEQUE  "
                               "PRE-DATADO    NOTINHAS     TICKETS     A PRAZO       TOTAL"));
            pagina.linha(FTracos(127));
            const db::Resultado v = conexao.consultar(
                QStringLiteral("SELECT FECHAMF.*, VENDEND.NOME FROM FECHAMF "
                               "LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = FECHAMF.CODVENDEDOR "
                               "WHERE FECHAMF.CODEMPRESA = :PCODEMPRESA AND FECHAMF.DTENCERRA = :PDTENCERRA "
                               "AND FECHAMF.CODTURNO = :PCODTURNO "
                               "ORDER BY FECHAMF.CODEMPRESA, FECHAMF.DTENCERRA, FECHAMF.CODTURNO, "
                               "FECHAMF.CODVENDEDOR"),
                {{QStringLiteral("PCODEMPRESA"), l.texto(u"CODEMPRESA")},
                 {QStringLiteral("PDTENCERRA"), l.data(u"DTENCERRA")},
                 {QStringLiteral("PCODTURNO"), l.texto(u"CODTURNO")}});
            for (const db::Linha &s : v) {
                andamento.avanca();
                if (andamento.parou())
                    return Desfecho::Interrompido;
                QString t = s.texto(u"CODVENDEDOR") + QLatin1Char(' ') + FTexto(s.texto(u"NOME"), 20) +
                            FBrancos(3) + FTexto(s.texto(u"TIPOMOV"), 1) + FBrancos(4);
                bool primeiro = true;
                for (const char16_t *c : {u"DINHEIRO", u"CARTAO", u"CHEQUE", u"PREDATADO", u"NOTINHAS",
                                          u"TICKETS", u"PRAZO", u"TOTAL"}) {
                    if (!primeiro)
                        t += FBrancos(2);
                    primeiro = false;
                    // FECHAMF keeps no NOTINHAS column: the receipts notes print as 0,00.
                    t += FNumero(mf, s.temColuna(c) ? s.decimal(c) : Decimal());
                }
                pagina.linha(t);
            }
            pagina.linha(FTracos(127));
            pagina.linha(QString());
        }
        movimentos += movimento;
        caixas += caixa;
        suprimentos += l.decimal(u"SUPRIMENTO");
        sangrias += l.decimal(u"SANGRIA");
    }
    pagina.linha(QString());
    pagina.linha(QStringLiteral("TOTALIZACAO"));
    pagina.linha(FTracos(35));
    pagina.linha(QStringLiteral("TOTAL DE MOVIMENTOS..: ") + FNumero(m, movimentos));
    pagina.linha(QStringLiteral("TOTAL DE CAIXA.......: ") + FNumero(m, caixas));
    pagina.linha(QStringLiteral("TOTAL DE SUPRIMENTO..: ") + FNumero(m, suprimentos));
    pagina.linha(QStringLiteral("TOTAL DE SANGRIA.....: ") + FNumero(m, sangrias));
    pagina.linha(FTracos(35));
    pagina.linha(QStringLiteral("DIFERENCA TOTAL......: ") + FNumero(m, caixas - movimentos));
    pagina.finaliza();
    return Desfecho::Impresso;
}

namespace {

// A fuel met in the day's totaliser readings.
struct Combustivel
{
    QString codigo, descricao;
    Decimal inicial, entradas, saidas, afericao, final, litros, valor, preco;
};

} // namespace

Desfecho PImprimeMovimentoDiario(db::Conexao &conexao, const FiltrosMovimentoDiario &f, Pagina &pagina,
                                 const Andamento &andamento)
{
    const std::vector<std::pair<QString, db::Valor>> p = {{QStringLiteral("PCODEMPRESA"), f.empresa},
                                                          {QStringLiteral("PDATA"), f.dia},
                                                          {QStringLiteral("PCODGRUPO"), f.grupoCombustivel}};
    const db::Resultado entradas = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT NFENTRC.NUMERONF, PRODUTO.DESCRICAO, SUM(NFENTRI.QUANTIDADE) QUANTIDADE FROM NFENTRI "
            "LEFT JOIN NFENTRC ON NFENTRC.CODEMPRESA = NFENTRI.CODEMPRESA "
            "AND NFENTRC.NUMERONF = NFENTRI.NUMERONF AND NFENTRC.CODFORNEC = NFENTRI.CODFORNEC "
            "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = NFENTRI.CODPROD "
            "LEFT JOIN CDOPERC ON CDOPERC.CODOPER = NFENTRC.CODOPER "
            "WHERE NFENTRC.CODEMPRESA = :PCODEMPRESA AND NFENTRC.DT_ENTRADA = :PDATA "
            "AND PRODUTO.CODGRUPO = :PCODGRUPO AND CDOPERC.ATUALEST = 'S' "
            "GROUP BY NFENTRC.NUMERONF, PRODUTO.DESCRICAO ORDER BY NFENTRC.NUMERONF, PRODUTO.DESCRICAO"),
        p);
    const db::Resultado bicos = conexao.consultarComPresentes(
        QStringLiteral("SELECT FECHAMI.*, PRODUTO.CODPROD, PRODUTO.DESCRICAO FROM FECHAMI "
                       // The nozzle and its tank of the branch itself.
                       "LEFT JOIN BOMBAS ON BOMBAS.CODEMPRESA = FECHAMI.CODEMPRESA "
                       "AND BOMBAS.CODBICO = FECHAMI.CODBICO "
                       "LEFT JOIN TANQUES ON TANQUES.CODEMPRESA = BOMBAS.CODEMPRESA "
                       "AND TANQUES.CODTANQUE = BOMBAS.CODTANQUE "
                       "LEFT JOIN PRODUTO ON PRODUTO.CODPROD = TANQUES.CODPROD "
                       "WHERE FECHAMI.CODEMPRESA = :PCODEMPRESA AND FECHAMI.DTENCERRA = :PDATA "
                       "ORDER BY PRODUTO.CODPROD, FECHAMI.CODTURNO, FECHAMI.CODBICO"),
        p);
    const db::Resultado caixa = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT MOVIMEN.CONTACX, MOVIMEN.DC, SUM(MOVIMEN.VALORMOV) VALORMOV, PCONTAS.DESCRICAO "
            "FROM MOVIMEN LEFT JOIN PCONTAS ON PCONTAS.CONTACX = MOVIMEN.CONTACX "
            "WHERE MOVIMEN.CODEMPRESA = :PCODEMPRESA AND MOVIMEN.DT_MOVIMENTO = :PDATA "
            "GROUP BY MOVIMEN.CONTACX, MOVIMEN.DC, PCONTAS.DESCRICAO ORDER BY MOVIMEN.CONTACX"),
        p);
    // A day with nothing to show says so instead of printing empty frames.
    if (entradas.vazio() && bicos.vazio() && caixa.vazio())
        return Desfecho::SemDados;
    Cabecalho cab;
    cab.largura = 160;
    cab.titulo1 = QStringLiteral("RESUMO DAS VENDAS DE COMBUSTIVEIS");
    cab.titulo2 = QStringLiteral("DATA: ") + f.textoDia;
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    const QString m = QStringLiteral("#########0.000"), me = QStringLiteral("######0.000");
    const auto L = [&](const QString &t) { pagina.linha(t); };
    const auto passo = [&] {
        andamento.avanca();
        return !andamento.parou();
    };

    // 1. The entries, three to a line.
    struct Entrada
    {
        QString numero, descricao;
        Decimal quantidade;
    };
    std::vector<Entrada> lista;
    const QString regraNotas = QStringLiteral("   +--------+-------------------------+-------------+ "
                                              "+--------+-------------------------+-------------+ "
                                              "+--------+-------------------------+-------------+");
    L(QStringLiteral("   Notas Fiscais de Entrada"));
    L(regraNotas);
    L(QStringLiteral(
        "   |N.Fiscal|      Combustivel        |   Listros   | |N.Fiscal|      Combustivel        |   "
        "Listros   | |N.Fiscal|      Combustivel        |   Listros   |"));
    L(regraNotas);
    for (const db::Linha &l : entradas) {
        if (!passo())
            return Desfecho::Interrompido;
        lista.push_back(
            {l.texto(u"NUMERONF").left(7), l.texto(u"DESCRICAO").left(25), l.decimal(u"QUANTIDADE")});
    }
    while (lista.size() % 3 != 0)
        lista.push_back({});
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const Entrada &e = lista[i];
        pagina.escreve((i % 3 == 0 ? QStringLiteral("   |") : QStringLiteral("|")) + FTexto(e.numero, 8) +
                           QLatin1Char('|') + FTexto(e.descricao, 25) + QStringLiteral("| ") +
                           FNumero(me, e.quantidade) + QStringLiteral(" | "),
                       0, i % 3 == 2);
    }
    L(regraNotas);
    L(QString());

    // 2. The totaliser readings; the fuels they meet.
    const QString regraBicos = QStringLiteral(
        "   +------+-------+-----------------------------------+----------------+----------------+-"
        "---------------+----------------+----------------+----------------+");
    L(QStringLiteral("   Resumo dos Encerrantes"));
    L(regraBicos);
    L(QStringLiteral(
        "   | Num. | Bo/Bc | Combustivel                       |  Enc. Inicial  |   Enc. Final   |   "
        " Afericao    |   Tot. Litros  |   Preco Litro  | Total da Venda |"));
    L(regraBicos);
    std::vector<Combustivel> combustiveis(1);
    std::size_t atual = 0;
    QString anterior;
    Decimal somaAfericao, somaLitros, somaValor;
    int numero = 0;
    for (const db::Linha &l : bicos) {
        if (!passo())
            return Desfecho::Interrompido;
        const QString codigo = l.texto(u"CODPROD");
        if (codigo != anterior) {
            if (!anterior.isEmpty()) {
                ++atual;
                combustiveis.emplace_back();
            }
            somaAfericao = somaLitros = somaValor = Decimal();
        }
        const Decimal saida = l.decimal(u"SAIDA"), preco = l.decimal(u"PRECOBOMBA");
        somaAfericao += l.decimal(u"AFERICAO");
        somaLitros += saida;
        somaValor += saida * preco;
        Combustivel &c = combustiveis[atual];
        if (c.codigo.isEmpty()) {
            c.codigo = codigo.left(6);
            c.descricao = l.texto(u"DESCRICAO").left(31);
        }
        c.afericao = somaAfericao;
        c.litros = somaLitros;
        c.valor = somaValor;
        anterior = codigo;
        L(QStringLiteral("   | ") + shell::FZeroEsquerda(QString::number(++numero), 4) +
          QStringLiteral(" | ") + l.texto(u"CODBICO") + QStringLiteral(" | ") +
          FTexto(l.texto(u"DESCRICAO").left(33), 33) + QStringLiteral(" | ") +
          FNumero(m, l.decimal(u"INICIAL")) + QStringLiteral(" | ") + FNumero(m, l.decimal(u"FINAL")) +
          QStringLiteral(" | ") + FNumero(m, l.decimal(u"AFERICAO")) + QStringLiteral(" | ") +
          FNumero(m, saida) + QStringLiteral(" | ") + FNumero(m, preco) + QStringLiteral(" | ") +
          FNumero(m, saida * preco) + QStringLiteral(" | "));
    }
    L(regraBicos);
    L(QString());

    // 3. The stock of each fuel over the day.
    const QString regraEstoque = QStringLiteral(
        "   +---------------------------------+----------------+----------------+----------------+-"
        "---------------+----------------+----------------+----------------+");
    L(QStringLiteral("   Resumo do Estoque"));
    L(regraEstoque);
    L(QStringLiteral(
        "   | Combustivel                     | Estoq. Inicial |    Entradas    |     Saidas     |   "
        " Afericao    |  Estoq. Final  |  Lt. Vendidos  |  Total Vendas  |"));
    L(regraEstoque);
    const QString vespera = f.dia.addDays(-1).toString(kData);
    Combustivel total;
    for (Combustivel &c : combustiveis) {
        if (c.codigo.isEmpty())
            continue;
        const db::Resultado mov = conexao.consultar(
            QStringLiteral("SELECT MVGERAL.TIPOMOV, SUM(MVGERAL.QUANTIDADE) QUANTIDADE FROM MVGERAL "
                           "WHERE MVGERAL.CODEMPRESA = :PCODEMPRESA AND MVGERAL.DT_MOVIMENTO = :PDATA "
                           "AND MVGERAL.CODPROD = :PCODPROD GROUP BY MVGERAL.TIPOMOV"),
            {{QStringLiteral("PCODEMPRESA"), f.empresa},
             {QStringLiteral("PDATA"), f.dia},
             {QStringLiteral("PCODPROD"), c.codigo}});
        for (const db::Linha &l : mov) {
            if (!passo())
                return Desfecho::Interrompido;
            (l.texto(u"TIPOMOV") > QLatin1String("50") ? c.saidas : c.entradas) += l.decimal(u"QUANTIDADE");
        }
        // The stock before the day, tank by tank: the stock its first movement of the day found, or
        // what the ledger held at the end of the day before.
        const db::Resultado grades = conexao.consultar(
            QStringLiteral(
                "SELECT G.CODGRADE, (SELECT FIRST 1 M.ESTOQANT FROM MVGERAL M "
                "WHERE M.CODEMPRESA = :PCODEMPRESA AND M.CODPROD = :PCODPROD AND M.CODGRADE = G.CODGRADE "
                "AND M.DT_MOVIMENTO = :PDATA ORDER BY M.SEQUENCIA) ESTOQANT, "
                "(SELECT COUNT(*) FROM MVGERAL M WHERE M.CODEMPRESA = :PCODEMPRESA "
                "AND M.CODPROD = :PCODPROD AND M.CODGRADE = G.CODGRADE AND M.DT_MOVIMENTO = :PDATA) NODIA "
                "FROM (SELECT DISTINCT CODGRADE FROM MVGERAL WHERE CODEMPRESA = :PCODEMPRESA "
                "AND CODPROD = :PCODPROD AND DT_MOVIMENTO <= :PDATA) G"),
            {{QStringLiteral("PCODEMPRESA"), f.empresa},
             {QStringLiteral("PDATA"), f.dia},
             {QStringLiteral("PCODPROD"), c.codigo}});
        for (const db::Linha &g : grades) {
            if (g.inteiro(u"NODIA") > 0) {
                c.inicial += g.decimal(u"ESTOQANT");
            } else {
                shell::EstoqueAnterior antes;
                shell::PEstoqueAnterior(conexao, f.empresa, c.codigo, g.texto(u"CODGRADE"), vespera, antes);
                c.inicial += antes.estoque;
            }
        }
        c.final = c.inicial + c.entradas - c.saidas - c.afericao;
        c.preco = c.litros.zero() ? Decimal() : c.valor.dividido(c.litros, 10);
        L(QStringLiteral("   | ") + FTexto(c.descricao, 31) + QStringLiteral(" | ") + FNumero(m, c.inicial) +
          QStringLiteral(" | ") + FNumero(m, c.entradas) + QStringLiteral(" | ") + FNumero(m, c.saidas) +
          QStringLiteral(" | ") + FNumero(m, c.afericao) + QStringLiteral(" | ") + FNumero(m, c.final) +
          QStringLiteral(" | ") + FNumero(m, c.litros) + QStringLiteral(" | ") + FNumero(m, c.valor) +
          QStringLiteral(" |"));
        total.entradas += c.entradas;
        total.saidas += c.saidas;
        total.afericao += c.afericao;
        total.final += c.final;
        total.litros += c.litros;
        total.valor += c.valor;
    }
    L(regraEstoque);
    L(FBrancos(54) + QStringLiteral("| ") + FNumero(m, total.entradas) + QStringLiteral(" | ") +
      FNumero(m, total.saidas) + QStringLiteral(" | ") + FNumero(m, total.afericao) + QStringLiteral(" | ") +
      FNumero(m, total.final) + QStringLiteral(" | ") + FNumero(m, total.litros) + QStringLiteral(" | ") +
      FNumero(m, total.valor) + QStringLiteral(" |"));
    L(FBrancos(54) +
      QStringLiteral("+----------------+----------------+----------------+----------------+------"
                     "----------+----------------+"));
    L(QString());

    // 4. The day's sales per fuel.
    const QString regraVendas = QStringLiteral(
        "   +---------------------------------+----------------+----------------+----------------+");
    L(QStringLiteral("   Resumo das Vendas no Dia"));
    L(regraVendas);
    L(QStringLiteral(
        "   | Combustivel                     |  Lt. Vendidos  |   Preco Litro  |  Total Vendas  |"));
    L(regraVendas);
    for (const Combustivel &c : combustiveis)
        if (!c.codigo.isEmpty())
            L(QStringLiteral("   | ") + FTexto(c.descricao, 31) + QStringLiteral(" | ") +
              FNumero(m, c.litros) + QStringLiteral(" | ") + FNumero(m, c.preco) + QStringLiteral(" | ") +
              FNumero(m, c.valor) + QStringLiteral(" |"));
    L(regraVendas);
    L(QString());

    // 5. The cash accounts.
    const QString regraContas =
        QStringLiteral("   +---------------------------------+-----+----------------+");
    L(QStringLiteral("   Resumo Financeiro do Vorev"));
    L(regraContas);
    L(QStringLiteral("   | Conta Caixa                     | C/D |   Valor Mov.   |"));
    L(regraContas);
    Decimal saldo;
    for (const db::Linha &l : caixa) {
        if (!passo())
            return Desfecho::Interrompido;
        const bool debito = l.texto(u"DC") == QLatin1String("D");
        const Decimal valor = debito ? -l.decimal(u"VALORMOV") : l.decimal(u"VALORMOV");
        saldo += valor;
        L(QStringLiteral("   | ") + FTexto(l.texto(u"DESCRICAO"), 31) + QStringLiteral(" | ") +
          (debito ? QStringLiteral("(-)") : QStringLiteral("(+)")) + QStringLiteral(" | ") +
          FNumero(m, valor) + QStringLiteral(" |"));
    }
    L(regraContas);
    L(FBrancos(43) + QStringLiteral("| ") + FNumero(m, saldo) + QStringLiteral(" |"));
    L(FBrancos(43) + QStringLiteral("+----------------+"));
    pagina.finalizaSemQuebra();
    return Desfecho::Impresso;
}

} // namespace relatorios
