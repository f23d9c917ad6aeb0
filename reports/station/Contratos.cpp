#include "RelatoriosGerencia.h"

#include "registers/AcessoCadastros.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Resultado.h"
#include "shell/texto/Funcoes.h"

namespace relatorios {

QString FLinhaPagamentoContrato(int tipo, bool quinzenal, const QString &diaVenc, const QString &carencia,
                                const QString &codPrazo, const std::optional<QString> &prazo, int diaSemana)
{
    switch (tipo) {
    case 0:
        return (quinzenal ? QStringLiteral("FORMA DE PAGAMENTO: DIA FIXO QUINZENAL ( DIA DE VENCIMENTO: ")
                          : QStringLiteral("FORMA DE PAGAMENTO: DIA FIXO NO MES ( DIA DE VENCIMENTO: ")) +
               diaVenc + QStringLiteral(" / CARÊNCIA: ") + carencia + QStringLiteral(" )");
    case 1:
        if (!prazo)
            return QStringLiteral("FORMA DE PAGAMENTO: PAGTO. A PRAZO ( FORMA DE PAGTO. NAO CADASTRADA )");
        return QStringLiteral("FORMA DE PAGAMENTO: PAGTO. A PRAZO ( ") + codPrazo + QLatin1Char(' ') +
               *prazo + QStringLiteral(" )");
    case 2: {
        static const char *const dias[] = {"FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( DOMINGO )",
                                           "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( SEGUNDA - FEIRA )",
                                           "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( TERCA - FEIRA )",
                                           "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( QUARTA - FEIRA )",
                                           "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( QUINTA - FEIRA )",
                                           "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( SEXTA - FEIRA )",
                                           "FORMA DE PAGAMENTO: DIA FIXO SEMANAL ( SABADO )"};
        // Another weekday number prints no payment line.
        if (diaSemana < 1 || diaSemana > 7)
            return {};
        return QString::fromUtf8(dias[diaSemana - 1]);
    }
    default:
        return {};
    }
}

Desfecho PImprimeContratos(db::Conexao &conexao, const FiltrosContratos &f, Pagina &pagina,
                           const Andamento &andamento)
{
    QString sql = QStringLiteral("SELECT CLIENTEAUT.*, CLIENTE.NOME FROM CLIENTEAUT "
                                 "LEFT JOIN CLIENTE ON CLIENTEAUT.CODCLIENTE = CLIENTE.CODCLIENTE "
                                 "WHERE CLIENTEAUT.DATAAUT BETWEEN :PDATAINI AND :PDATAFIM ");
    std::vector<std::pair<QString, db::Valor>> p{{QStringLiteral("PDATAINI"), f.dataIni},
                                                 {QStringLiteral("PDATAFIM"), f.dataFim}};
    if (!f.codCliente.isEmpty()) {
        sql += QStringLiteral("AND CLIENTEAUT.CODCLIENTE = :PCODCLIENTE ");
        p.emplace_back(QStringLiteral("PCODCLIENTE"), f.codCliente);
    }
    sql += f.porNome ? QStringLiteral("ORDER BY CLIENTE.NOME")
                     : QStringLiteral("ORDER BY CLIENTEAUT.CODCLIENTE");
    const db::Resultado contratos = conexao.consultarComPresentes(sql, p);
    if (contratos.vazio())
        return Desfecho::SemDados;
    const Cabecalho cab{80, QStringLiteral("CONTRATO DE ABASTECIMENTO"),
                        QStringLiteral("PERIODO..: ") + f.textoIni + QStringLiteral(" A ") + f.textoFim,
                        f.codCliente.isEmpty() ? QStringLiteral("TODOS OS CLIENTE COM CONTRATO") : QString()};
    if (!pagina.inicia(cab))
        return Desfecho::SemImpressora;
    for (const db::Linha &l : contratos) {
        if (andamento.passo)
            andamento.passo();
        if (andamento.parar && andamento.parar())
            return Desfecho::Interrompido;
        const QString cliente = l.texto(u"CODCLIENTE");
        pagina.linha(QStringLiteral("CLIENTE...........: ") + cliente + QStringLiteral("  ") +
                     l.texto(u"NOME"));
        pagina.linha(QStringLiteral("DATA CONTRATO.....: ") +
                     l.data(u"DATAAUT").toString(QStringLiteral("dd/MM/yyyy")));
        pagina.linha(l.texto(u"EXIGEAUT") == QLatin1String("S") ? QStringLiteral("EXIGE AUTORIZAÇÃO.: SIM")
                                                                : QStringLiteral("EXIGE AUTORIZAÇÃO.: NAO"));
        pagina.linha(l.texto(u"PLACAOBRIGATORIA") == QLatin1String("S")
                         ? QStringLiteral("EXIGE PLACA.......: SIM")
                         : QStringLiteral("EXIGE PLACA.......: NAO"));
        const int tipo = l.nulo(u"TIPOPAGTO") ? -1 : l.texto(u"TIPOPAGTO").toInt();
        const QString codPrazo = l.texto(u"CODPRAZO");
        const std::optional<QString> prazo =
            tipo == 1 ? shell::nomeCadastrado(conexao, cadastros::pesquisaCondicoes(), codPrazo)
                      : std::nullopt;
        if (const QString forma = FLinhaPagamentoContrato(
                tipo, l.texto(u"PAGTOQUINZENAL") == QLatin1String("S"), l.texto(u"DIAVENC"),
                l.texto(u"CARENCIA"), codPrazo, prazo, l.texto(u"DIASEMANAL").toInt());
            !forma.isEmpty())
            pagina.linha(forma);

        const std::vector<std::pair<QString, db::Valor>> doCliente{{QStringLiteral("PCODCLIENTE"), cliente}};
        const db::Resultado placas = conexao.consultarComPresentes(
            QStringLiteral("SELECT * FROM CLIENTEPLACA WHERE CODCLIENTE = :PCODCLIENTE ORDER BY PLACA"),
            doCliente);
        if (!placas.vazio()) {
            pagina.linha(QString());
            pagina.linha(QStringLiteral("VEÍCULOS:"));
            pagina.linha(QStringLiteral("PLACA      VEICULO"));
            pagina.linha(FTracos(54));
            for (const db::Linha &v : placas)
                pagina.linha(shell::FAlinhaEsquerda(v.texto(u"PLACA"), 7) + FBrancos(4) +
                             v.texto(u"VEICULO"));
            pagina.linha(FTracos(54));
        }
        const db::Resultado precos = conexao.consultarComPresentes(
            QStringLiteral("SELECT CLIENTEPROM.*, PRODUTO.DESCRICAO FROM CLIENTEPROM "
                           "LEFT JOIN PRODUTO ON CLIENTEPROM.CODPROD = PRODUTO.CODPROD "
                           "WHERE CLIENTEPROM.CODCLIENTE = :PCODCLIENTE ORDER BY CLIENTEPROM.CODPROD"),
            doCliente);
        if (!precos.vazio()) {
            pagina.linha(QString());
            pagina.linha(QStringLiteral("PRECOS PROMOCIONAIS:"));
            pagina.linha(QStringLiteral("PRODUTO                                  PRECO PROMOC."));
            pagina.linha(FTracos(54));
            for (const db::Linha &v : precos)
                pagina.linha(v.texto(u"CODPROD") + QLatin1Char(' ') +
                             shell::FAlinhaEsquerda(v.texto(u"DESCRICAO").left(30), 30) + FBrancos(6) +
                             FNumero(QStringLiteral("######0.000"), v.decimal(u"PRECOPROM")));
            pagina.linha(FTracos(54));
        }
        pagina.linha(QString());
        if (f.umPorPagina)
            pagina.novaPagina();
    }
    // A page per client has broken the last page already.
    if (f.umPorPagina)
        pagina.finalizaSemQuebra();
    else
        pagina.finaliza();
    return Desfecho::Impresso;
}

} // namespace relatorios
