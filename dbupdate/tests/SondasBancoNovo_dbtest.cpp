// A database made from nothing by the steps answers "present" to every probe the program makes
// before it switches a feature off or sends the clerk to update the database.
#include "dbupdate/Esquema.h"
#include "tests/support/BancoTeste.h"

#include <gtest/gtest.h>

#include <vector>

using teste::BancoTeste;

namespace {

// The tables and columns the program tests for (or reads, falling back when the read fails).
struct Sondadas
{
    const char *tabela;
    std::vector<const char *> colunas; // none: the table itself
};

const std::vector<Sondadas> &sondadas()
{
    static const std::vector<Sondadas> t = {
        {"PARACAD",
         {"ACESSOFILIALLOCAL", "FILIALLOCAL", "ABRIRCOMBOFILIAIS", "MODELOLEITORDIGITAL", "CODEMPRESAPROD",
          "LIQUIDARDOCAVISTAREC", "LIQUIDARDOCAVISTAPAGAR", "DADOSOFTALMOLOGICOSCLI", "GRAVARRECEITAS",
          "CALCPVMEDIOCUSTO", "CHECATOTAISFINALPDV", "TIPODOCTOSF", "DECIMAISPRECOCUSTO",
          "ACESSACADUSUARIOSOMENTESERVIDOR"}},
        {"PARACTB", {"MASCARACTB", "CONTASPORFILIAL"}},
        {"CADUSUA", {"ATIVO", "PODEMEXERDATA", "TEMPOOCIOSO"}},
        {"PARACXA", {"PERLANCAUT", "DIASANTERIORES", "DIASPOSTERIORES"}},
        {"MEUMENU", {}},
        {"PARAMECF", {"USAPOSTO", "IMPORTAPEDIDO"}},
        {"PARANFE", {}},
        {"TAFCAB", {}},
        {"PARANF", {"UTILIZAREDF"}},
        {"CONFPESQUISA", {"DECIMAIS"}},
        {"CONDPAG", {"NUMPARCELAS", "VENCERNODIA", "CARENCIA"}},
        {"PARAFAT", {"CARTCARTAO",         "TPDOCPDVCART",
                     "PRECOCUSTOINT",      "PRECOPRODUTO1",
                     "PRECOPRODUTO2",      "PRECOPRODUTO3",
                     "PRECOPRODUTO4",      "USARESERVA",
                     "ALTERAPDVIMP",       "ACEITARPRODUTOSREPETIDOS",
                     "MODELOBALANCAPDV",   "ALTNUMCOP",
                     "PEDEVENDINICIOPDV",  "USARCREDITO",
                     "PEDIRCONTACXAF9PDV", "USARTROCA",
                     "PEDE2VENDEDORESNF",  "DESCFINANCNF",
                     "PEDIRBANCOCARTNF",   "GERANFCLIENTEAV",
                     "PESOPORNOTA",        "UMRECEBERPORNOTA",
                     "CHECAGRVDIGEMNF",    "IMPBOLETAPP",
                     "IMPRESSORABOLETA",   "DESCONTOCAB",
                     "OBSERVACAONF",       "OBRIGATORIOOCENTPROD",
                     "CONTROLESERIE"}},
        {"PARATLM",
         {"ESTOQUEEMTRANSITO", "DTMVGERALDTPEDIDO", "BAIXAESTOQUENFAUTO", "IMPRIMEDAVIMPFISCAL",
          "CALCSUBSTENTRADANASAIDA", "DEVOLSEMPRECREDITO", "CONTROLEENTREGAFUTURA"}},
        {"PARAPDV",
         {"NUMERODIASEXIBICAOKARDEX", "ORDEMKARDEXALFABETICA", "USAVENDEDORCADUSUARIO", "REFATURAR"}},
        {"PARAMPDV", {"VALORMINIMOPARCELA"}},
        {"PARAINT", {"IMPENTRADAS_SAIDAS", "IMPPDVNAOFISCAL", "IMPRECEBER", "INTEGRANFSAIDA"}},
        {"PARAPAG", {"INFCENTROCUSTO", "PERMITEPARCELASPAGARDATASIGUAIS"}},
        {"ENCERRA", {"CODEMPRESA", "CANCELADO"}},
        {"PDVFISC", {"CODEMPRESA", "CANCELADO"}},
        {"FILIAIS", {"CODEMPRESAMVGERAL"}},
        {"CDOPERC", {"USASUSNF"}},
        {"NUMERNF", {"NUMNFD"}},
        {"PRODUTO", {"PRECOPROMO", "ITEMPORTARIA790", "ENVIADO"}},
        {"COMPPROD", {"ESTOQUEDISPONIVEL"}},
        {"PEDIDOC", {"NUMCUPOM"}},
        {"NFSAIDC", {"OBSERVACAO", "DADOSADIC"}},
        {"INTCONTABILI", {"FORMULAHISTPD1", "FORMULAHISTPD2"}},
        {"PARALIV", {"SEGMENTOSRESTITUICAO"}},
        {"PARAWEB", {}},
    };
    return t;
}

TEST(SondasBancoNovo, TabelasEColunasSondadasExistem)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    dbupdate::Esquema e(*cx);
    QStringList faltam;
    for (const Sondadas &s : sondadas()) {
        const QString tabela = QLatin1String(s.tabela);
        if (!e.existeTabela(tabela)) {
            faltam << tabela;
            continue;
        }
        for (const char *coluna : s.colunas)
            if (!e.existeCampo(tabela, QLatin1String(coluna)))
                faltam << tabela + QLatin1Char('.') + QLatin1String(coluna);
    }
    EXPECT_TRUE(faltam.isEmpty()) << "ausentes num banco novo: "
                                  << faltam.join(QStringLiteral(", ")).toStdString();
}

// A message that sends the clerk to update the database, and the statements whose failure
// raises it (compiled, not run: a missing table or column fails at the compile).
struct Leitura
{
    const char *mensagem;
    std::vector<const char *> comandos;
};

const std::vector<Leitura> &leituras()
{
    static const std::vector<Leitura> t = {
        {"Atenção!!! Executar a atualização da base de dados.",
         {"Select PerLancAut, DiasAnteriores, DiasPosteriores  From   ParaCxa"}},
        {"Atualize a base de dados!\rO campo ativo do cadastro de usuários não foi criado!",
         {"SELECT ATIVO FROM CADUSUA"}},
        {"Atualize a Base de dados!\rO Campo Ativo do Cadastro de usuários não foi criado!",
         {"SELECT USUARIO, NOME, ATIVO FROM CADUSUA ORDER BY USUARIO"}},
        {"Parametro não encontrado!\rMotivo: ",
         {"Select AcessaCadUsuarioSomenteServidor As AcessaUsuarioServidor From ParaCad"}},
        {"Problemas ao abrir tabela ParaCad. Atualize a base de dados para solucionar o problema.",
         {"select MODELOLEITORDIGITAL from ParaCad"}},
        {"A tabela de parâmetros PARAMECF não foi encontrada. \rPor favor, atualize a Base de Dados.",
         {"SELECT * FROM PARAMECF"}},
        {"Paramêtro inexistente no banco, favor atualizar a base de dados.",
         {"SELECT FIRST 1 NUMERODIASEXIBICAOKARDEX FROM PARAPDV",
          "SELECT FIRST 1 ORDEMKARDEXALFABETICA FROM PARAPDV"}},
        {"Ocorreu um erro na busca de dados.\rMotivo: ", {"SELECT FIRST 1 ESTOQUEEMTRANSITO FROM PARATLM"}},
        {"Problemas ao buscar campos da base de dados.\r",
         {"SELECT PARAMECF.IMPORTAPEDIDO, (SELECT FIRST 1 PARATLM.IMPRIMEDAVIMPFISCAL FROM PARATLM) AS "
          "IMPRIMEDAVIMPFISCAL FROM PARAMECF WHERE PARAMECF.CODEMPRESA = '01'"}},
        {"Não foi possível atualizar a data de validade pelo seguinte motivo: \r",
         {"Update CompPedidoC set DataValidade = :DataValidade where CodPedido = :CodPedido and TipoPedido = "
          ":TipoPedido and CodEmpresa = :CodEmpresa and CodCliente = :CodCliente",
          "Insert into CompPedidoC (CodPedido, TipoPedido, CodEmpresa, CodCliente, DataValidade) values "
          "(:CodPedido, :TipoPedido, :CodEmpresa, :CodCliente, :DataValidade)"}},
        {"Antes de continuar favor atualizar base de dados, para criar os campos necessários.",
         {"SELECT FIRST 1 PERMITEPARCELASPAGARDATASIGUAIS FROM PARAPAG"}},
        {"Efetue a atualização da base de dados.", {"SELECT NOMEPROGRAMA, VERSAO FROM VERSAOEXEKVZ"}},
        {"O sistema encontrou problemas ao tentar visualizar os dados.\rAtualize a base de dados para "
         "solucionar o problema.",
         {"SELECT CODTRIBUT, TIPOICMSDAPI, TIPOICMSDAPISAIDA, ISENTOOUTRAS FROM CST"}},
        {"Atenção. O campo \"DescFinancNF\" não existe na tabela PataFat.",
         {"SELECT FIRST 1 DESCFINANCNF FROM PARAFAT"}},
        {"Atenção. O campo \"PedirBancoCartNF\" não existe na tabela PataFat.",
         {"SELECT FIRST 1 PEDIRBANCOCARTNF FROM PARAFAT"}},
        {"O Parâmetro para configurar o uso desta importação não foi criado,",
         {"SELECT FIRST 1 USARESERVA FROM PARAFAT"}},
        {"O Campo \"PedevendInicioPdv\" não existe na tabela \"ParaFat\".",
         {"SELECT FIRST 1 PEDEVENDINICIOPDV FROM PARAFAT"}},
        {"Atenção!\rO Campo \"UsaVendedorCadUsuario\" não existe na tabela \"PARAPDV\".",
         {"SELECT FIRST 1 USAVENDEDORCADUSUARIO FROM PARAPDV"}},
    };
    return t;
}

TEST(SondasBancoNovo, NenhumaLeituraPedeAtualizacao)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    for (const Leitura &l : leituras())
        for (const char *sql : l.comandos) {
            try {
                cx->preparar(QString::fromUtf8(sql));
            } catch (const db::ErroBanco &e) {
                ADD_FAILURE() << "\"" << l.mensagem << "\" seria mostrada: " << sql << "\n  " << e.what();
            }
        }
}

// The login stops the program unless the stock ledger's four triggers exist, each active and on
// the ledger.
TEST(SondasBancoNovo, GatilhosDoRazaoExistemAtivos)
{
    BancoTeste banco;
    auto cx = banco.conectar();
    QStringList achados;
    for (const db::Linha &l : cx->consultar(QStringLiteral(
             "SELECT TRIM(RDB$TRIGGER_NAME) AS NOME, TRIM(RDB$RELATION_NAME) AS TABELA, "
             "COALESCE(RDB$TRIGGER_INACTIVE, 0) AS INATIVO FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN "
             "('MVGERAL_AD0', 'MVGERAL_AI0', 'MVGERAL_AU0', 'MVGERAL_BI0') ORDER BY 1")))
        achados << QStringLiteral("%1 %2 %3")
                       .arg(l.texto(u"NOME"), l.texto(u"TABELA"),
                            l.inteiro(u"INATIVO") ? QStringLiteral("inativo") : QStringLiteral("ativo"));
    EXPECT_EQ(achados, (QStringList{QStringLiteral("MVGERAL_AD0 MVGERAL ativo"),
                                    QStringLiteral("MVGERAL_AI0 MVGERAL ativo"),
                                    QStringLiteral("MVGERAL_AU0 MVGERAL ativo"),
                                    QStringLiteral("MVGERAL_BI0 MVGERAL ativo")}));
}

} // namespace
