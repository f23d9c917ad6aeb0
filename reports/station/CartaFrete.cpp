#include "RelatoriosGerencia.h"

#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

namespace relatorios {

namespace {

const QString kValorCarta = QStringLiteral("########0.00");
const QString kSoma = QStringLiteral("######0.00");
const QString kDia = QStringLiteral("dd/MM/yyyy");

} // namespace

void PAberturaEstiloA(Pagina &pagina, int largura, const QDateTime &agora, const QString &textoIni,
                      const QString &textoFim)
{
    pagina.linha(QStringLiteral("DATA...: ") + agora.date().toString(kDia));
    pagina.linha(QStringLiteral("HORA...: ") + agora.time().toString(QStringLiteral("HH:mm:ss")));
    pagina.linha(FTracos(largura));
    pagina.linha(QString());
    pagina.linha(QString());
    pagina.linha(QStringLiteral("PERIODO DE: ") + textoIni + QStringLiteral(" A ") + textoFim);
}

Desfecho PImprimeCartaFrete(db::Conexao &conexao, const FiltrosCartaFrete &f, Pagina &pagina)
{
    // Branch, period and client are bound: the typed client code never becomes part of the text.
    QString sql =
        QStringLiteral("SELECT MVCARTAFRETE.NUMDOCUMENTO, MVCARTAFRETE.CODCLIENTE, MVCARTAFRETE.DTMOVIMENTO, "
                       "MVCARTAFRETE.VLRCARTAFRETE, MVCARTAFRETE.VLRUTILIZADO, MVCARTAFRETE.NOMEFUNCCLIE, "
                       "MVCARTAFRETE.TRANSPORTADORA, CLIENTE.NOME FROM MVCARTAFRETE "
                       "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = MVCARTAFRETE.CODCLIENTE "
                       "WHERE MVCARTAFRETE.CODEMPRESA = :EMPRESA "
                       "AND MVCARTAFRETE.DTMOVIMENTO BETWEEN :INI AND :FIM ");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("EMPRESA"), f.empresa},
                                                 {QStringLiteral("INI"), f.dataIni},
                                                 {QStringLiteral("FIM"), f.dataFim}};
    if (!f.codCliente.isEmpty()) {
        sql += QStringLiteral("AND MVCARTAFRETE.CODCLIENTE = :CLIENTE ");
        p.emplace_back(QStringLiteral("CLIENTE"), f.codCliente);
    }
    sql += QStringLiteral(
        "ORDER BY MVCARTAFRETE.DTMOVIMENTO ASC, CLIENTE.NOME ASC, MVCARTAFRETE.NUMDOCUMENTO ASC");
    const db::Resultado cartas = conexao.consultarComPresentes(sql, p);
    const db::Resultado trocas = conexao.consultarComPresentes(
        QStringLiteral("SELECT MVLANCTROCPGTO.CODCLIENTE, MVLANCTROCPGTO.NUMDOCCARTAFRETE, "
                       "MVLANCTROCPGTO.DTMOVIMENTO, MVLANCTROCPGTO.VALORCARTAFRETE, "
                       "MVLANCTROCPGTO.NOMEFUNCCARTAFRETE, MVLANCTROCPGTO.TRANSPORTADORA, "
                       "MVLANCTROCPGTO.DATACADCARTAFRETE, CLIENTE.NOME FROM MVLANCTROCPGTO "
                       "INNER JOIN CLIENTE ON CLIENTE.CODCLIENTE = MVLANCTROCPGTO.CODCLIENTE "
                       "WHERE MVLANCTROCPGTO.NUMDOCCARTAFRETE <> '' AND MVLANCTROCPGTO.CODEMPRESA = :EMPRESA "
                       "AND MVLANCTROCPGTO.DTMOVIMENTO BETWEEN :INI AND :FIM "
                       "ORDER BY MVLANCTROCPGTO.DTMOVIMENTO ASC, CLIENTE.NOME ASC"),
        {p[0], p[1], p[2]});

    if (!pagina.inicia({158, QStringLiteral("RELATORIO DE CARTA FRETE"), {}, {}}))
        return Desfecho::SemImpressora;
    PAberturaEstiloA(pagina, 158, f.agora, f.textoIni, f.textoFim);
    pagina.linha(FTracos(114));
    pagina.linha(QStringLiteral("CLIENTE                             NUM. C. FRETE    VLR C. FRETE   VLR "
                                "UTILIZADO  TRANSPORTADORA                 "));
    pagina.linha(FTracos(114, QLatin1Char('=')));

    // Both totals sum the used value, not the letter's.
    Decimal doDia, geral;
    const auto subTotal = [&] {
        pagina.linha(FBrancos(57) + QStringLiteral("SUB-TOTAL R$: ") + FNumero(kSoma, doDia));
    };
    QString dia;
    for (int i = 0; i < cartas.quantidade(); ++i) {
        const db::Linha &l = cartas[i];
        const QString esteDia = l.data(u"DTMOVIMENTO").toString(kDia);
        if (i == 0 || esteDia != dia) {
            dia = esteDia;
            pagina.linha(QStringLiteral("Movimento do dia: ") + dia);
            doDia = Decimal();
        }
        pagina.linha(shell::FAlinhaEsquerda(l.texto(u"NOME"), 35) + QLatin1Char(' ') +
                     shell::FAlinhaEsquerda(l.texto(u"NUMDOCUMENTO"), 16) + QLatin1Char(' ') +
                     FNumero(kValorCarta, l.decimal(u"VLRCARTAFRETE")) + FBrancos(4) +
                     FNumero(kValorCarta, l.decimal(u"VLRUTILIZADO")) + FBrancos(2) +
                     l.texto(u"TRANSPORTADORA").left(30));
        doDia += l.decimal(u"VLRUTILIZADO");
        geral += l.decimal(u"VLRUTILIZADO");
        if (i + 1 == cartas.quantidade() || cartas[i + 1].data(u"DTMOVIMENTO").toString(kDia) != dia)
            subTotal();
    }
    pagina.linha(FBrancos(54) + QStringLiteral("TOTAL GERAL R$: ") +
                 shell::FAlinhaDireita(FNumero(kSoma, geral), 11));

    if (trocas.quantidade() > 0) {
        pagina.linha(QString());
        pagina.linha(QStringLiteral(
            "A(s) carta(s) frete abaixo relacionada(s) são referente a troca de pagamento(s)"));
        Decimal secao;
        for (int i = 0; i < trocas.quantidade(); ++i) {
            const db::Linha &l = trocas[i];
            pagina.linha(shell::FAlinhaEsquerda(l.texto(u"NOME").left(35), 35) + QLatin1Char(' ') +
                         shell::FAlinhaEsquerda(l.texto(u"NUMDOCCARTAFRETE"), 16) + QLatin1Char(' ') +
                         FNumero(kValorCarta, l.decimal(u"VALORCARTAFRETE")) + FBrancos(16) +
                         l.texto(u"TRANSPORTADORA").left(30));
            secao += l.decimal(u"VALORCARTAFRETE");
        }
        pagina.linha(FBrancos(40) + QStringLiteral("SUB-TOTAL R$: ") +
                     shell::FAlinhaDireita(FNumero(kSoma, secao), 11));
    }
    pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
