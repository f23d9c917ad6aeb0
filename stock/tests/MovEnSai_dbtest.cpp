#include "shell/cadastro/Grade.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "stock/MovEnSai.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ConfereRecusa.h"
#include "tests/support/ErroDe.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/TextosAvisos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <thread>

using namespace estoque;

namespace {

const QDate kDia(2025, 3, 10);

class MovEnSaiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.DataMovAtual = QStringLiteral("10/03/2025");
        sessao.UsuarioAtual = QStringLiteral("CAIXA1");
        sessao.UsarIntegracao = true;
        sql("DELETE FROM PARAFAT");
        sql("INSERT INTO PARAFAT (DECIMAISQTDEENT, DECIMAISVLRENT, CONTROLESERIE, CONTROLELOTE, "
            "VALIDARESTOQUE, "
            "CHECAGRVESTENTSAI, INFPCUSTOENTSAI, TAMANHOSERIAL) VALUES (0, 2, 'S', 'S', 'S', 'S', 'S', 6)");
        sql("DELETE FROM PARACAD");
        sql("INSERT INTO PARACAD (USARLOG) VALUES ('S')");
        sql("DELETE FROM PARACXA");
        sql("INSERT INTO PARACXA (CONTACOMPRAUSADO) VALUES ('1010001')");
        sql("DELETE FROM PARAINT");
        sql("INSERT INTO PARAINT (IMPENTRADAS_SAIDAS) VALUES ('S')");
        sql("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES ('01', '2025-01-01', 0)");
        // 1 plain, 2 bought in boxes of 12, 3 under serial control, 4 under lot control,
        // 5 with grades, 6 plain, 7 moving product 1 as its stock product.
        produto("000001", "UN", "UN", "", "0", "N", "N", 0);
        produto("000002", "CX", "UN", "M", "12", "N", "N", 0);
        produto("000003", "UN", "UN", "", "0", "S", "N", 0);
        produto("000004", "UN", "UN", "", "0", "N", "S", 0);
        produto("000005", "UN", "UN", "", "0", "N", "N", 1);
        produto("000006", "UN", "UN", "", "0", "N", "N", 0);
        produto("000007", "UN", "UN", "", "0", "N", "N", 0);
        sql("UPDATE PRODUTO SET CODPRODBAIXA = '000001', FATORCONVBAIXA = 2, MULTDIVBAIXA = 'M' "
            "WHERE CODPROD = '000007'");
        sql("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000005', '0001')");
        sql("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000005', '01', '0001', "
            "0)");
        cfg = FCarregaConfigEntSai(*cx);
    }

    void TearDown() override
    {
        if (HasFailure())
            for (const QString &t : msg.textos())
                ADD_FAILURE() << "mensagem: " << t.toStdString();
    }

    void sql(const char *texto) { cx->executar(QString::fromUtf8(texto)); }
    void produto(const char *cod, const char *ent, const char *sai, const char *md, const char *fator,
                 const char *serie, const char *lote, int grade)
    {
        cx->executar(
            QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADEENT, UNIDADESAIDA, MULTDIVIDE, "
                           "FATORCONVERSAO, CONTROLESERIE, CONTROLELOTE, GRADE, ATIVO, TIPOPROD) "
                           "VALUES (:P, :D, :UE, :US, :M, :F, :S, :L, :G, 'S', 'P')"),
            {{QStringLiteral("P"), S(cod)},
             {QStringLiteral("D"), QStringLiteral("Produto ") + S(cod)},
             {QStringLiteral("UE"), S(ent)},
             {QStringLiteral("US"), S(sai)},
             {QStringLiteral("M"), S(md)},
             {QStringLiteral("F"), D(fator)},
             {QStringLiteral("S"), S(serie)},
             {QStringLiteral("L"), S(lote)},
             {QStringLiteral("G"), qint64(grade)}});
        if (grade == 0)
            cx->executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) "
                                        "VALUES (:P, '01', '0000', 0)"),
                         {{QStringLiteral("P"), S(cod)}});
    }
    int conta(const QString &consulta) { return int(cx->consultar(consulta).primeira().inteiro(u"N")); }
    Decimal estoque(const char *cod, const char *grade = "0000")
    {
        return cx
            ->consultar(
                QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = '01' "
                               "AND CODGRADE = :G"),
                {{QStringLiteral("P"), S(cod)}, {QStringLiteral("G"), S(grade)}})
            .primeira()
            .decimal(u"ESTOQUE");
    }
    static ItemEntSai item(const char *cod, const char *qtde, const char *preco = "1",
                           const char *grade = "0000")
    {
        ItemEntSai i;
        i.codProd = S(cod);
        i.codGrade = S(grade);
        i.quantidade = D(qtde);
        i.valorUnit = D(preco);
        return i;
    }
    static DocumentoEntSai documento(const char *tipo, const char *numero, std::vector<ItemEntSai> itens,
                                     QDate data = kDia)
    {
        return DocumentoEntSai{S("01"), data, S(tipo), S(numero), std::move(itens)};
    }
    // The entry D1 of `entra`, then two workstations saving the exit `sai` at once: S1 is written
    // and held open while S2 is written on another connection, then S1 commits. What S2 was refused
    // with (empty when it was saved).
    QString duasEstacoesSaem(const ItemEntSai &entra, const ItemEntSai &sai)
    {
        PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {entra}), QStringLiteral("I"));
        auto outra = banco.conectar();
        cx->iniciarTransacao();
        PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {sai}), QStringLiteral("I"));
        QString erroOutra;
        std::thread t([&] {
            try {
                PGravaDocumento(*outra, sessao, cfg, documento("S", "S2", {sai}), QStringLiteral("I"));
            } catch (const shell::ErroNegocio &e) {
                erroOutra = e.texto();
            }
        });
        cx->confirmarTransacao();
        t.join();
        return erroOutra;
    }
    QStringList integracoes()
    {
        QStringList r;
        for (const db::Linha &l :
             cx->consultar(QStringLiteral("SELECT TABELA, ACAO, CHAVE FROM MVINTEG ORDER BY "
                                          "TABELA, CHAVE, ACAO")))
            r << l.texto(u"TABELA") + QLatin1Char(' ') + l.texto(u"ACAO") + QLatin1Char(' ') +
                     l.texto(u"CHAVE");
        return r;
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::MensageiroGravador msg{true};
    shell::Sessao sessao;
    ConfigEntSai cfg;
};

TEST_F(MovEnSaiTest, EntradaDeDoisItensGravaLinhasLedgerAuditoriaEIntegracao)
{
    PGravaDocumento(*cx, sessao, cfg,
                    documento("E", "D1", {item("000001", "3", "2,5"), item("000002", "2", "10")}),
                    QStringLiteral("I"));

    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'D1'")), 2);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVGERAL WHERE DOCUMENTO = 'D1' AND TIPOMOV = '05' "
                             "AND TIPOAGENTE = 'A' AND CODIGOAGENTE = '0000000000'")),
        2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'MVENTSAI' AND ACAO = "
                                   "'Inclusão'")),
              2);
    // Typed 2 boxes of 12: MVENTSAI keeps 2, the ledger gets 24, and the check after the save passed.
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT QUANTIDADE FROM MVENTSAI WHERE CODPROD = '000002'"))
                  .primeira()
                  .decimal(u"QUANTIDADE"),
              D("2"));
    EXPECT_EQ(estoque("000002"), D("24"));
    EXPECT_EQ(estoque("000001"), D("3"));
    EXPECT_EQ(integracoes(), (QStringList{
                                 S("MVENTSAI I 01;10/03/2025;E;D1;000001;0000;"),
                                 S("MVENTSAI I 01;10/03/2025;E;D1;000002;0000;"),
                                 S("MVGERAL I 01;000001;0000;10/03/2025;A;0000000000;05;D1"),
                                 S("MVGERAL I 01;000002;0000;10/03/2025;A;0000000000;05;D1"),
                             }));

    // An exit of the boxed product hands the typed quantity.
    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {item("000002", "2")}), QStringLiteral("I"));
    EXPECT_EQ(estoque("000002"), D("22"));
}

TEST_F(MovEnSaiTest, AlteracaoMudaUmaLinhaEAcrescentaOutra)
{
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "3")}), QStringLiteral("I"));
    sql("DELETE FROM MVINTEG");
    sql("DELETE FROM MOVLOG");

    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "5"), item("000006", "1")}),
                    QStringLiteral("A"));

    EXPECT_EQ(estoque("000001"), D("5"));
    EXPECT_EQ(estoque("000006"), D("1"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG WHERE ACAO = 'Alteração'")), 2);
    EXPECT_EQ(integracoes(), (QStringList{
                                 S("MVENTSAI A 01;10/03/2025;E;D1;000001;0000;"),
                                 S("MVENTSAI I 01;10/03/2025;E;D1;000006;0000;"),
                                 S("MVGERAL A 01;000001;0000;10/03/2025;A;0000000000;05;D1"),
                                 S("MVGERAL I 01;000006;0000;10/03/2025;A;0000000000;05;D1"),
                             }));
}

// The check after the save looks at the product the ledger really moved, in its quantity.
TEST_F(MovEnSaiTest, ConferenciaSegueOProdutoDeBaixa)
{
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "10")}), QStringLiteral("I"));
    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {item("000007", "3")}), QStringLiteral("I"));
    EXPECT_EQ(estoque("000001"), D("4"));

    PExcluiItem(*cx, sessao, cfg, documento("S", "S1", {}), S("000007"), S("0000"));
    EXPECT_EQ(estoque("000001"), D("10"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'S1'")), 0);
}

TEST_F(MovEnSaiTest, DataDeFechamentoRecusaGravarEExcluir)
{
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "3")}), QStringLiteral("I"));
    sql("UPDATE PARAFAT SET DT_MOVBLOQUEIO = '2025-03-10'");
    cfg = FCarregaConfigEntSai(*cx);
    const QString gravar =
        S("Atenção!\rA data da movimentação atual está inferior a data do fechamento de estoque.\r"
          "O sistema não irá gravar esta movimentação.");
    const QString excluir = S("Atenção!\rA data da movimentação atual está inferior a data do fechamento de "
                              "estoque.\rO sistema não irá excluir esta movimentação.");
    const struct
    {
        const char *caso;
        std::function<void()> f;
        QString mensagem;
    } casos[] = {
        {"gravar",
         [&] {
             PGravaDocumento(*cx, sessao, cfg, documento("E", "D2", {item("000001", "1")}),
                             QStringLiteral("I"));
         },
         gravar},
        {"excluir o documento", [&] { PExcluiMovimento(*cx, sessao, cfg, documento("E", "D1", {})); },
         excluir},
        {"tecla Delete",
         [&] { PExcluiItem(*cx, sessao, cfg, documento("E", "D1", {}), S("000001"), S("0000")); }, excluir},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(teste::erroDe(c.f), c.mensagem);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI")), 1);
    EXPECT_EQ(estoque("000001"), D("3"));
}

TEST_F(MovEnSaiTest, FalhaDoLedgerDesfazTudo)
{
    sql("CREATE EXCEPTION E_TESTE_LEDGER 'ledger recusado'");
    cx->executarDireto(QStringLiteral("CREATE TRIGGER T_TESTE_LEDGER FOR MVGERAL BEFORE INSERT AS BEGIN IF "
                                      "(NEW.CODPROD = '000006') THEN EXCEPTION E_TESTE_LEDGER; END"));
    const QString erro = teste::erroDe([&] {
        PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "3"), item("000006", "1")}),
                        QStringLiteral("I"));
    });
    EXPECT_TRUE(
        erro.startsWith(S("Atenção: Ocorreu o seguinte erro no banco de dados durante a inclusão:\r")))
        << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(S("\rToda gravação será cancelada!")));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVGERAL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG")), 0);
    EXPECT_EQ(estoque("000001"), D("0"));
}

TEST_F(MovEnSaiTest, TiposEDocumentos)
{
    ConfigEntSai semSerie = cfg;
    semSerie.controleSerie = false;
    ConfigEntSai soCompras = cfg;
    soCompras.soCompras = true;
    const struct
    {
        const ConfigEntSai *cfg;
        const char *tipo;
        const char *mensagem;
    } tipos[] = {
        {&cfg, "E", ""},
        {&cfg, "s", ""},
        {&cfg, "C", ""},
        {&semSerie, "C", "Tipo inválido!"},
        {&cfg, "X", "Tipo inválido!"},
        {&cfg, "", "O tipo do movimento não pode ficar em branco."},
        {&soCompras, "E", "O sistema está configurado para permitir somente compras!"},
        {&soCompras, "C", ""},
    };
    for (const auto &t : tipos)
        EXPECT_EQ(FValidaTipoMov(*t.cfg, S(t.tipo)), S(t.mensagem)) << t.tipo;

    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "3")}), QStringLiteral("I"));
    PGravaDocumento(*cx, sessao, cfg, documento("C", "C1", {item("000006", "1", "50")}), QStringLiteral("I"));
    const struct
    {
        const ConfigEntSai *cfg;
        const char *modo;
        DocumentoEntSai doc;
        const char *mensagem;
    } docs[] = {
        {&cfg, "I", documento("E", "D1", {}), "Documento já cadastrado!"},
        // With serial control a number is taken per kind on any date; without it, per date.
        {&cfg, "I", documento("E", "D1", {}, kDia.addDays(-1)), "Documento já cadastrado!"},
        {&semSerie, "I", documento("E", "D1", {}, kDia.addDays(-1)), ""},
        {&cfg, "I", documento("S", "D1", {}), ""},
        {&cfg, "A", documento("E", "D9", {}), "Documento não cadastrado!"},
        {&cfg, "A", documento("C", "C1", {}), "Não é permitido alterar documentos de compra!"},
        {&cfg, "E", documento("C", "C1", {}), ""},
        {&cfg, "I", documento("E", "", {}), "Documento não pode ficar em branco!"},
    };
    for (const auto &d : docs)
        EXPECT_EQ(FValidaDocumento(*cx, *d.cfg, S(d.modo), d.doc), S(d.mensagem))
            << d.modo << " " << d.doc.documento.toStdString();
}

TEST_F(MovEnSaiTest, GradesEEstoque)
{
    QString erro;
    EXPECT_EQ(FNormalizaGrade(*cx, S("000005"), S("1"), erro), S("0001"));
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_EQ(FNormalizaGrade(*cx, S("000005"), S("7"), erro), QString());
    EXPECT_EQ(erro, S("Grade não cadastrada para este produto!"));
    EXPECT_EQ(FNormalizaGrade(*cx, S("000001"), S(""), erro), S("0000"));

    // No stock at all: the row is taken out.
    const VerificacaoEstoque nada =
        FValidaEstoque(*cx, cfg, documento("S", "S1", {}), item("000001", "1"), false);
    EXPECT_TRUE(nada.semEstoque);
    teste::confereRecusa(
        nada, {"Não há estoque para este produto!", shell::TipoMensagem::Informacao, "Informação"});

    sql("UPDATE COMPPROD SET ESTOQUE = 9.6 WHERE CODPROD = '000001'");
    // At 0 decimals 9.6 counts as 10; at 3 decimals 10 is more than there is, and the row stays.
    ConfigEntSai tres = cfg;
    tres.decimaisQtde = 3;
    EXPECT_TRUE(FValidaEstoque(*cx, cfg, documento("S", "S1", {}), item("000001", "10"), false).aceita());
    const VerificacaoEstoque pouco =
        FValidaEstoque(*cx, tres, documento("S", "S1", {}), item("000001", "10"), false);
    EXPECT_FALSE(pouco.semEstoque);
    teste::confereRecusa(pouco,
                         {"Estoque do produto 000001 - Produto 000001 não é suficiente para movimentação do "
                          "documento.\rEstoque disponível: 9,60.\rQuantidade informada na "
                          "movimentação do documento: 10,00.",
                          shell::TipoMensagem::Aviso, "Atenção"});
    EXPECT_TRUE(FValidaEstoque(*cx, tres, documento("S", "S1", {}), item("000001", "9,6"), false).aceita());

    const struct
    {
        const char *texto;
        std::optional<Decimal> valor;
        int decimais = 0;
    } numeros[] = {{"1.000", D("1000")},
                   {"1.234,5", D("1234.5")},
                   {" 2,50 ", D("2.5")},
                   {"", D("0")},
                   {"abc", std::nullopt},
                   // the keypad dot of a quantity (read as 25 before)
                   {"2.5", D("2.5"), 3},
                   {"2.5", D("2.5")},
                   {"12.50", D("12.5"), 2},
                   {"1.000", D("1"), 3},
                   {"1.000,500", D("1000.5"), 3},
                   {"1.2.3", std::nullopt}};
    for (const auto &n : numeros)
        EXPECT_EQ(FLeNumeroEntSai(S(n.texto), n.decimais), n.valor) << n.texto << " " << n.decimais;
    // What the document shows reads back as the same number, with and without decimals.
    const struct
    {
        int decimais;
        Decimal valor;
        const char *mostra;
    } mostrados[] = {{0, D("1000"), "1000"},
                     {0, D("1234567"), "1234567"},
                     {2, D("1000.1"), "1000,10"},
                     {3, D("2.5"), "2,500"}};
    for (const auto &m : mostrados) {
        const QString texto = shell::FFormataNumero(shell::FMascaraDecimais(m.decimais), m.valor).trimmed();
        EXPECT_EQ(texto, S(m.mostra)) << m.decimais;
        EXPECT_EQ(FLeNumeroEntSai(texto, m.decimais), m.valor) << m.mostra;
    }
}

TEST_F(MovEnSaiTest, Series)
{
    const DocumentoEntSai entrada = documento("E", "D1", {});
    EXPECT_EQ(FValidaSerie(*cx, cfg, entrada, S("000003"), S("ABCDEF")), QString());
    EXPECT_EQ(FValidaSerie(*cx, cfg, entrada, S("000003"), S("ABCDEFG")),
              S("Número de série inválido!\rO tamanho máximo deste campo é 6 caracteres!"));

    // A serial known only in another branch is not in stock here.
    sql("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE) "
        "VALUES ('X1', '000003', '02', '05', 'OUTRA', '0000000000')");
    EXPECT_EQ(FValidaSerie(*cx, cfg, documento("S", "S1", {}), S("000003"), S("X1")),
              S("Número de série não cadastrado para o produto corrente!"));

    QString titulo;
    QString erro;
    EXPECT_EQ(FNumeraSeries(S("1"), S("5"), 5, 6, titulo, erro),
              (QStringList{S("1"), S("2"), S("3"), S("4"), S("5")}));
    EXPECT_TRUE(FNumeraSeries(S("1"), S("6"), 5, 6, titulo, erro).isEmpty());
    EXPECT_EQ(titulo, S("Alerta"));
    EXPECT_TRUE(FNumeraSeries(S("1A"), S("6"), 5, 6, titulo, erro).isEmpty());
    EXPECT_EQ(titulo, S("Dados Inválidos"));

    ItemEntSai comSeries = item("000003", "2");
    comSeries.series = QStringList{S("A1"), S("A2")};
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {comSeries}), QStringLiteral("I"));
    EXPECT_EQ(estoque("000003"), D("2"));
    // A count of serials that differs from the quantity is refused.
    ItemEntSai falta = item("000003", "2");
    falta.series = QStringList{S("B1")};
    EXPECT_EQ(teste::erroDe([&] {
                  PGravaDocumento(*cx, sessao, cfg, documento("E", "D2", {falta}), QStringLiteral("I"));
              }),
              S("Números de série do produto 000003 não conferem com a quantidade informada."));

    // A1 leaves with an exit: the entry's item and document can no longer be deleted.
    ItemEntSai sai = item("000003", "1");
    sai.series = QStringList{S("A1")};
    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {sai}), QStringLiteral("I"));
    EXPECT_EQ(FValidaSerie(*cx, cfg, documento("S", "S2", {}), S("000003"), S("A1")),
              S("O Produto corrente já foi vendido com este nº de série na saída \"S1\"!"));
    // Without the stock check, which would refuse first: the serial alone blocks both deletions.
    ConfigEntSai semEstoque = cfg;
    semEstoque.validarEstoque = false;
    EXPECT_EQ(
        teste::erroDe([&] { PExcluiItem(*cx, sessao, semEstoque, entrada, S("000003"), S("0000")); }),
        S("Atenção!!!\rEste Produto não pode ser excluído, pois um ou mais de seus nºs de série já foram "
          "movimentados."));
    EXPECT_TRUE(
        teste::erroDe([&] { PExcluiMovimento(*cx, sessao, semEstoque, entrada); })
            .contains(S("Não será possível excluir este movimento, pois um ou mais de seus seriais já "
                        "foi(ram) movimentado(s).")));
    // Dropping the moved serial from the entry is refused by the save.
    ItemEntSai semA1 = item("000003", "1");
    semA1.series = QStringList{S("A2")};
    EXPECT_TRUE(teste::erroDe([&] {
                    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {semA1}), QStringLiteral("A"));
                })
                    .contains(S("Não será possível excluir a série A1 do produto 000003, pois ela já foi "
                                "movimentada.")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM CONTSER WHERE DOCUMENTO = 'D1'")), 2);
}

TEST_F(MovEnSaiTest, Lotes)
{
    EXPECT_EQ(FValidaDatasLote(QDate(2025, 3, 1), QDate(2025, 3, 1)), QString());
    EXPECT_EQ(FValidaDatasLote(QDate(2025, 3, 2), QDate(2025, 3, 1)),
              S("Data de Validade não pode ser menor que data da Fabricação."));

    ItemEntSai entra = item("000004", "10", "3");
    entra.lote = LoteItem{S("L1"), QDate(2025, 1, 1), QDate(2026, 1, 1), S("F1"), {}};
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {entra}), QStringLiteral("I"));

    ItemEntSai demais = item("000004", "11");
    demais.lote = LoteItem{S("L1"), {}, {}, {}, {}};
    EXPECT_EQ(
        FValidaLoteSaida(*cx, documento("S", "S1", {}), demais),
        S("Quantidade lançada é maior que quantidade disponível em Lote.\rTotal disponível em lote: 10"));
    ItemEntSai sai = demais;
    sai.quantidade = D("4");
    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {sai}), QStringLiteral("I"));
    // Re-saving the exit counts what it already takes.
    ItemEntSai exato = demais;
    exato.quantidade = D("10");
    EXPECT_EQ(FValidaLoteSaida(*cx, documento("S", "S1", {}), exato), QString());
    EXPECT_FALSE(FValidaLoteSaida(*cx, documento("S", "S2", {}), exato).isEmpty());

    // Re-saving the entry keeps what the exit took from its lot row.
    DocumentoEntSai guardada = FCarregaDocumento(*cx, S("01"), kDia, S("E"), S("D1"));
    ASSERT_EQ(guardada.itens.size(), 1u);
    ASSERT_TRUE(guardada.itens[0].lote);
    EXPECT_EQ(guardada.itens[0].lote->qtdeBaixada, D("4"));
    PGravaDocumento(*cx, sessao, cfg, guardada, QStringLiteral("A"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT QTDEBAIXADA FROM LOTES WHERE DOCUMENTO = 'D1'"))
                  .primeira()
                  .decimal(u"QTDEBAIXADA"),
              D("4"));
    // A lot-controlled item without a lot: refused, unless MESTRE or ADMIN skip it, which is audited.
    const struct
    {
        const char *usuario;
        bool semLote;
        bool grava;
    } semLotes[] = {{"CAIXA1", false, false},
                    {"CAIXA1", true, false},
                    {"ADMIN", false, false},
                    {"ADMIN", true, true},
                    {"MESTRE", true, true}};
    int numero = 0;
    for (const auto &c : semLotes) {
        SCOPED_TRACE(c.usuario);
        sessao.UsuarioAtual = S(c.usuario);
        ItemEntSai semLote = item("000004", "1");
        semLote.semLote = c.semLote;
        const QString doc = QStringLiteral("SL%1").arg(++numero);
        const QString erro = teste::erroDe([&] {
            PGravaDocumento(*cx, sessao, cfg, DocumentoEntSai{S("01"), kDia, S("E"), doc, {semLote}},
                            QStringLiteral("I"));
        });
        EXPECT_EQ(erro.isEmpty(), c.grava) << erro.toStdString();
        EXPECT_EQ(
            conta(QStringLiteral(
                      "SELECT COUNT(*) AS N FROM MOVLOG WHERE NOMETAB = 'MVLOTE' AND CHAVE = '%1E000004'")
                      .arg(doc)),
            c.grava ? 1 : 0);
    }
    sessao.UsuarioAtual = S("CAIXA1");

    // And the entry whose lot was taken from cannot lose its item.
    EXPECT_TRUE(teste::erroDe([&] {
                    PExcluiItem(*cx, sessao, cfg, documento("E", "D1", {}), S("000004"), S("0000"));
                }).contains(S("possui movimentações para o lote")));
}

// The available stock the check reads: ESTOQUE − QUANTBLOQUEADA, or ESTOQUEDISPONIVEL with the
// in-transit setting; a stock product without a factor is warned about and the product's own stock
// is checked; a stored exit raised beyond what is left is refused in short.
TEST_F(MovEnSaiTest, EstoqueDisponivelDoItem)
{
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "10")}), QStringLiteral("I"));
    sql("UPDATE COMPPROD SET QUANTBLOQUEADA = 4, ESTOQUEDISPONIVEL = 2 WHERE CODPROD = '000001'");
    produto("000012", "UN", "UN", "", "0", "N", "N", 0);
    sql("UPDATE PRODUTO SET CODPRODBAIXA = '000001', FATORCONVBAIXA = 0, MULTDIVBAIXA = 'M' WHERE CODPROD = "
        "'000012'");
    const DocumentoEntSai saida = documento("S", "S1", {});
    const struct
    {
        bool emTransito;
        const char *cod, *qtde;
        bool passa;
    } casos[] = {{false, "000001", "6", true},
                 {false, "000001", "7", false},
                 {true, "000001", "2", true},
                 {true, "000001", "3", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.qtde) + (c.emTransito ? " em trânsito" : ""));
        ConfigEntSai comTransito = cfg;
        comTransito.estoqueEmTransito = c.emTransito;
        EXPECT_EQ(FValidaEstoque(*cx, comTransito, saida, item(c.cod, c.qtde), false).aceita(), c.passa);
    }
    const VerificacaoEstoque semFator = FValidaEstoque(*cx, cfg, saida, item("000012", "1"), false);
    EXPECT_EQ(teste::textosAvisos(semFator.avisos),
              QStringList{
                  S("ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou o fator de "
                    "conversão. O sistema dará a baixa no produto PRINCIPAL")});
    EXPECT_TRUE(semFator.semEstoque) << "product 12 itself has no stock";

    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {item("000001", "2")}), QStringLiteral("I"));
    EXPECT_EQ(FValidaEstoque(*cx, cfg, saida, item("000001", "9"), false).texto,
              S("Estoque do produto 000001 insuficiente!"));
    EXPECT_TRUE(FValidaEstoque(*cx, cfg, saida, item("000001", "6"), false).aceita());
}

// A quantity or price as typed, before it is read as a number.
TEST(MovEnSaiNumeros, ValidaNumero)
{
    const struct
    {
        const char *texto, *erro;
        shell::TipoMensagem tipo;
    } casos[] = {{"", "", shell::TipoMensagem::Aviso},
                 {"2.5", "", shell::TipoMensagem::Aviso},
                 {"1.234,56", "", shell::TipoMensagem::Aviso},
                 {"1234567,5", "", shell::TipoMensagem::Aviso},
                 {"12345678", "Número inválido!", shell::TipoMensagem::Informacao},
                 {"1,2,3", "Número inválido.", shell::TipoMensagem::Aviso},
                 {"-1", "Número inválido.", shell::TipoMensagem::Aviso},
                 {"2a", "Número inválido.", shell::TipoMensagem::Aviso}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const shell::Recusa r = FValidaNumero(S(c.texto));
        EXPECT_EQ(r.texto, S(c.erro));
        if (r.recusada()) {
            EXPECT_EQ(r.tipo, c.tipo);
        }
    }
    EXPECT_EQ(FRecusaQuantidadeSeries(3, D("3"), true), QString());
    EXPECT_EQ(FRecusaQuantidadeSeries(3, D("2"), true),
              S("Este produto já possui 3 nº(s) de série digitado(s).\rSua quantidade mínima é : 3.\rPara "
                "alterar a "
                "quantidade do produto, exclua primeiro a(s) série(s) digitada(s)."));
    EXPECT_EQ(
        FRecusaQuantidadeSeries(3, D("2"), false),
        S("Este produto já possui 3 nº(s) de série digitado(s)!\rSua quantidade mínima é, portanto, 3!"));
}

// What may not move at all: a kit (its components move), an inactive or blocked product, a serial
// written twice in one item or in two grades of one product. The save refuses each in words and
// writes nothing.
TEST_F(MovEnSaiTest, ItensQueNaoSeMovimentam)
{
    produto("000008", "UN", "UN", "", "0", "N", "N", 0);
    sql("UPDATE PRODUTO SET DESCRICAO = 'KIT TROCA' WHERE CODPROD = '000008'");
    sql("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000008', '000001', 1)");
    produto("000009", "UN", "UN", "", "0", "N", "N", 0);
    sql("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = '000009'");
    produto("000010", "UN", "UN", "", "0", "N", "N", 0);
    sql("UPDATE PRODUTO SET PRODBLOQUEADO = 'S' WHERE CODPROD = '000010'");
    produto("000011", "UN", "UN", "", "0", "S", "N", 1);
    for (const char *g : {"0001", "0002"}) {
        cx->executar(S("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000011', :G)"), {{S("G"), S(g)}});
        cx->executar(S("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('000011', "
                       "'01', :G, 0)"),
                     {{S("G"), S(g)}});
    }
    const auto comSeries = [](const char *cod, const char *grade, QStringList series) {
        ItemEntSai i = item(cod, QString::number(series.size()).toLatin1().constData(), "1", grade);
        i.series = std::move(series);
        return i;
    };
    const struct
    {
        const char *caso;
        std::vector<ItemEntSai> itens;
        const char *erro;
    } casos[] = {
        {"kit",
         {item("000008", "1")},
         "O produto KIT TROCA é um Kit e não pode haver movimentação do estoque!\rA movimentação deve ser "
         "feita apenas para seu(s) componente(s)."},
        {"desativado", {item("000009", "1")}, "Produto desativado!"},
        {"bloqueado", {item("000010", "1")}, "Produto bloqueado para movimentação!"},
        {"série duas vezes no item",
         {comSeries("000003", "0000", {S("A1"), S("A1")})},
         "Este número de série já foi digitado na lista!"},
        {"série em duas grades",
         {comSeries("000011", "0001", {S("B1")}), comSeries("000011", "0002", {S("B1")})},
         "Este número de série já foi digitado na lista!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(teste::erroDe([&] {
                      PGravaDocumento(*cx, sessao, cfg, documento("E", "R1", c.itens), QStringLiteral("I"));
                  }),
                  S(c.erro));
        EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM MVENTSAI")), 0);
        EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM CONTSER")), 0);
    }
    EXPECT_TRUE(FValidaProdutoEntSai(*cx, S("1")).aceita());
    EXPECT_FALSE(FNaoEhKit(*cx, S("8")));
}

// Exits took 3 of the entry D1's lot: the entry can neither be deleted whole nor lowered below
// those 3 (the lot's balance would go negative), though the stock, with another lot, covers it.
TEST_F(MovEnSaiTest, EntradaComLoteJaMovimentado)
{
    ItemEntSai outro = item("000004", "10", "3");
    outro.lote = LoteItem{S("L2"), {}, {}, {}, {}};
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D0", {outro}), QStringLiteral("I"));
    ItemEntSai entra = item("000004", "10", "3");
    entra.lote = LoteItem{S("L1"), {}, {}, {}, {}};
    entra.lote->germinacao = D("85.5");
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {entra}), QStringLiteral("I"));
    ItemEntSai sai = item("000004", "3");
    sai.lote = LoteItem{S("L1"), {}, {}, {}, {}};
    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {sai}), QStringLiteral("I"));

    EXPECT_EQ(teste::erroDe([&] { PExcluiMovimento(*cx, sessao, cfg, documento("E", "D1", {})); }),
              S("Este produto não pode ser excluído, pois possui movimentações para o lote informado no "
                "documento!"));
    DocumentoEntSai menor = FCarregaDocumento(*cx, S("01"), kDia, S("E"), S("D1"));
    ASSERT_EQ(menor.itens.size(), 1u);
    ASSERT_TRUE(menor.itens[0].lote);
    EXPECT_EQ(menor.itens[0].lote->germinacao, std::optional<Decimal>(D("85.5")));
    menor.itens[0].quantidade = D("2");
    EXPECT_EQ(teste::erroDe([&] { PGravaDocumento(*cx, sessao, cfg, menor, QStringLiteral("A")); }),
              S("A quantidade do produto 000004 não pode ser menor que 3, pois essa quantidade do lote "
                "informado no documento já foi movimentada!"));
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT CAST(QUANTIDADE AS INTEGER), CAST(QTDEBAIXADA AS INTEGER) "
                                        "FROM LOTES WHERE DOCUMENTO = 'D1'")),
              QStringList{S("10|3")});
    EXPECT_EQ(estoque("000004"), D("17"));
    // Down to exactly what was taken passes.
    menor.itens[0].quantidade = D("3");
    EXPECT_EQ(teste::erroDe([&] { PGravaDocumento(*cx, sessao, cfg, menor, QStringLiteral("A")); }),
              QString());
    EXPECT_EQ(estoque("000004"), D("10"));
}

TEST_F(MovEnSaiTest, CompraDeUsadosLancaEEstornaOCaixa)
{
    const DocumentoEntSai compra = documento(
        "C", "C1", {item("000001", "1", "10"), item("000006", "2", "5,5"), item("000005", "1", "4", "0001")});
    PGravaDocumento(*cx, sessao, cfg, compra, QStringLiteral("I"));
    const auto lancamentos = [&] {
        QStringList r;
        for (const db::Linha &l : cx->consultar(
                 QStringLiteral("SELECT CONTACX, DC, VALORMOV, HISTORICO FROM MOVIMEN ORDER BY NUMORD")))
            r << l.texto(u"CONTACX") + QLatin1Char(' ') + l.texto(u"DC") + QLatin1Char(' ') +
                     l.decimal(u"VALORMOV").normalizado().texto() + QLatin1Char(' ') + l.texto(u"HISTORICO");
        return r;
    };
    EXPECT_EQ(lancamentos(), QStringList{S("1010001 D 25 Ref. Compra Usado: C1 do dia 10/03/2025")});

    sql("UPDATE PARACXA SET CONTAESTORNOUSADO = '2020002'");
    cfg = FCarregaConfigEntSai(*cx);
    PExcluiMovimento(*cx, sessao, cfg, documento("C", "C1", {}));
    EXPECT_EQ(lancamentos(), (QStringList{S("1010001 D 25 Ref. Compra Usado: C1 do dia 10/03/2025"),
                                          S("2020002 C 25 Ref. Estorno Compra: C1 do dia 10/03/2025")}));
    EXPECT_EQ(estoque("000006"), D("0"));

    // Without the purchase account nothing goes to the cash.
    cfg.contaCompraUsado.clear();
    PGravaDocumento(*cx, sessao, cfg, documento("C", "C2", {item("000001", "1", "10")}), QStringLiteral("I"));
    EXPECT_EQ(lancamentos().size(), 2);

    // A branch without an opening balance cannot take the entry: the purchase is not saved.
    cfg.contaCompraUsado = S("1010001");
    sql("DELETE FROM SALDOST");
    EXPECT_FALSE(teste::erroDe([&] {
                     PGravaDocumento(*cx, sessao, cfg, documento("C", "C3", {item("000001", "1", "10")}),
                                     S("I"));
                 }).isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'C3'")), 0);
}

TEST_F(MovEnSaiTest, ExclusaoDoDocumentoDevolveOEstoquePeloLedger)
{
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "3"), item("000002", "1")}),
                    QStringLiteral("I"));
    PExcluiMovimento(*cx, sessao, cfg, documento("E", "D1", {}));
    EXPECT_EQ(estoque("000001"), D("0"));
    EXPECT_EQ(estoque("000002"), D("0"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVGERAL")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG WHERE ACAO = 'Exclusão'")), 2);

    // An entry whose goods left already cannot be taken away.
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D2", {item("000001", "3")}), QStringLiteral("I"));
    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {item("000001", "2")}), QStringLiteral("I"));
    EXPECT_FALSE(
        teste::erroDe([&] { PExcluiMovimento(*cx, sessao, cfg, documento("E", "D2", {})); }).isEmpty());
    EXPECT_EQ(
        teste::erroDe(
            [&] { PExcluiItem(*cx, sessao, cfg, documento("E", "D2", {}), S("000001"), S("0000")); }),
        S("A quantidade máxima permitida para a alteração do produto 000001 - Produto 000001 é 1,00 pois o "
          "mesmo já sofreu Movimentação."));
    EXPECT_EQ(estoque("000001"), D("1"));
}

// Two workstations taking from one lot: what the second one takes is refused by the lot's own
// balance, never taken twice.
TEST_F(MovEnSaiTest, DuasEstacoesNaoSacamOMesmoLoteDuasVezes)
{
    ItemEntSai entra = item("000004", "10", "3");
    entra.lote = LoteItem{S("L1"), {}, {}, {}, {}};
    ItemEntSai sai = item("000004", "6");
    sai.lote = LoteItem{S("L1"), {}, {}, {}, {}};
    EXPECT_FALSE(duasEstacoesSaem(entra, sai).isEmpty());
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT QTDEBAIXADA FROM LOTES WHERE DOCUMENTO = 'D1'"))
                  .primeira()
                  .decimal(u"QTDEBAIXADA"),
              D("6"));
    EXPECT_EQ(estoque("000004"), D("4"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE TIPOMOV = 'S'")), 1);
}

} // namespace

namespace {

// Two workstations selling the same serial at once: one exit takes it, the other is refused.
TEST_F(MovEnSaiTest, DuasEstacoesNaoVendemAMesmaSerie)
{
    ItemEntSai entra = item("000003", "1");
    entra.series = QStringList{S("A1")};
    ItemEntSai sai = item("000003", "1");
    sai.series = QStringList{S("A1")};
    EXPECT_FALSE(duasEstacoesSaem(entra, sai).isEmpty());
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM CONTSER WHERE NUMSERIE = 'A1' AND TIPOMOV = '54'")),
        1);
    EXPECT_EQ(estoque("000003"), D("0"));
}

} // namespace

namespace {

// A child workstation's session: branch 01, its own user.
shell::Sessao sessaoDaEstacao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = QStringLiteral("01");
    s.DataMovAtual = QStringLiteral("10/03/2025");
    s.UsuarioAtual = QStringLiteral("CAIXA%1").arg(teste::numeroDoFilho());
    s.UsarIntegracao = true;
    return s;
}

// Workstations as separate processes through the server, each saving exits that take two units of
// lot L1 and, in another document, serial A1, A2, A3 in turn: every workstation tries the same
// serial at the same step.
TEST(MovEnSaiConcorrentes, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidor");
    auto cx = teste::conexaoDoFilho();
    shell::MensageiroGravador msg{true};
    const shell::Sessao sessao = sessaoDaEstacao();
    const ConfigEntSai cfg = FCarregaConfigEntSai(*cx);
    const int numero = teste::numeroDoFilho();
    const int gravacoes = teste::gravacoesDoFilho();
    for (int i = 0; i < gravacoes; ++i) {
        ItemEntSai lote{S("000004"), S("0000"), D("2"), D("3"), {}, LoteItem{S("L1"), {}, {}, {}, {}}};
        ItemEntSai serie{S("000003"), S("0000"), D("1"), D("3"), {QStringLiteral("A%1").arg(i % 3 + 1)}, {}};
        for (const auto &[prefixo, item] : {std::pair{"L", lote}, std::pair{"S", serie}}) {
            const DocumentoEntSai doc{
                S("01"), kDia, S("S"), QStringLiteral("%1%2-%3").arg(prefixo).arg(numero).arg(i), {item}};
            try {
                PGravaDocumento(*cx, sessao, cfg, doc, QStringLiteral("I"));
            } catch (const shell::ErroNegocio &) {
                // Refused: the lot's balance, the serial gone or the other workstation's lock.
            }
            ASSERT_FALSE(cx->emTransacao()) << "a refused save leaves nothing open";
        }
    }
}

// Four workstations, three tries each on a lot of 5 and three serials: the lot is never overdrawn,
// no serial leaves twice, and every saved document has all its rows.
TEST_F(MovEnSaiTest, VariosProcessosPeloServidorNaoSacamAlemDoLoteNemASerieDuasVezes)
{
    TESTE_SO_PELO_SERVIDOR();
    ItemEntSai lote = item("000004", "5", "3");
    lote.lote = LoteItem{S("L1"), {}, {}, {}, {}};
    ItemEntSai series = item("000003", "3", "3");
    series.series = QStringList{S("A1"), S("A2"), S("A3")};
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {lote, series}), QStringLiteral("I"));

    teste::rodaFilhos(QStringLiteral("MovEnSaiConcorrentes.ProcessoFilho"), banco.parametros().banco, 4, 3);

    const int saidasLote = conta(
        QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE TIPOMOV = 'S' AND CODPROD = '000004'"));
    EXPECT_GE(saidasLote, 1);
    EXPECT_LE(2 * saidasLote, 5) << "never more than the lot holds";
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT QTDEBAIXADA FROM LOTES WHERE DOCUMENTO = 'D1'"))
                  .primeira()
                  .decimal(u"QTDEBAIXADA"),
              Decimal(2 * saidasLote));
    EXPECT_EQ(estoque("000004"), Decimal(5 - 2 * saidasLote));

    for (const char *serie : {"A1", "A2", "A3"}) {
        SCOPED_TRACE(serie);
        const db::Resultado r = cx->consultar(
            QStringLiteral(
                "SELECT SUM(IIF(TIPOMOV = '54', 1, 0)) AS SAIDAS, SUM(IIF(MOVATUAL = 'S', 1, 0)) AS "
                "ATUAIS FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = '000003'"),
            {{QStringLiteral("S"), S(serie)}});
        EXPECT_LE(r.primeira().inteiro(u"SAIDAS"), 1) << "a serial leaves once";
        EXPECT_EQ(r.primeira().inteiro(u"ATUAIS"), 1);
    }
    const int saidasSerie = conta(
        QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE TIPOMOV = 'S' AND CODPROD = '000003'"));
    EXPECT_GE(saidasSerie, 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM CONTSER WHERE TIPOMOV = '54'")), saidasSerie);
    EXPECT_EQ(estoque("000003"), Decimal(3 - saidasSerie));
    // Each saved exit has its ledger row, and no ledger row is left of a refused one.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVGERAL WHERE TIPOMOV = '54'")),
              saidasLote + saidasSerie);
}

// Workstations as separate processes through the server: each waits for all the others, then takes
// the last 5 units of product 6 at the same moment. A refusal is the stock check's own words.
TEST(MovEnSaiUltimasUnidades, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidorNaoLevamAsMesmasUltimasUnidades");
    auto cx = teste::conexaoDoFilho();
    shell::MensageiroGravador msg{true};
    const shell::Sessao sessao = sessaoDaEstacao();
    const ConfigEntSai cfg = FCarregaConfigEntSai(*cx);
    const int numero = teste::numeroDoFilho();
    const auto chegados = [&] {
        return cx->consultar(S("SELECT GEN_ID(TESTE_LARGADA, 0) AS N FROM RDB$DATABASE"))
            .primeira()
            .inteiro(u"N");
    };
    cx->consultar(S("SELECT GEN_ID(TESTE_LARGADA, 1) AS N FROM RDB$DATABASE"));
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (chegados() < teste::gravacoesDoFilho() && std::chrono::steady_clock::now() < limite)
        std::this_thread::yield();
    const DocumentoEntSai doc{S("01"),
                              kDia,
                              S("S"),
                              QStringLiteral("U%1").arg(numero),
                              {ItemEntSai{S("000006"), S("0000"), D("5"), D("3"), {}, {}}}};
    try {
        PGravaDocumento(*cx, sessao, cfg, doc, QStringLiteral("I"));
        std::cout << "U" << numero << " gravado\n";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto() == S("Não há estoque para este produto!") ||
                    e.texto().startsWith(S("Estoque do produto 000006 - Produto 000006 não é suficiente")))
            << e.texto().toStdString();
    }
    ASSERT_FALSE(cx->emTransacao());
}

// Two workstations saving one new number with no product in common: the second waits for the
// first; when the first commits it reads the number taken (its rows never join the first's), when
// the first rolls back it saves its own document.
TEST_F(MovEnSaiTest, DuasEstacoesNoMesmoNumeroSemProdutoEmComum)
{
    for (const bool primeiraConfirma : {true, false}) {
        SCOPED_TRACE(primeiraConfirma ? "primeira confirma" : "primeira desfaz");
        sql("DELETE FROM MVGERAL");
        sql("DELETE FROM MVENTSAI");
        auto outra = banco.conectarComoPrograma();
        cx->iniciarTransacao();
        PGravaDocumento(*cx, sessao, cfg, documento("E", "N1", {item("000001", "2")}), QStringLiteral("I"));
        QString erroOutra;
        std::thread t([&] {
            try {
                PGravaDocumento(*outra, sessao, cfg, documento("E", "N1", {item("000006", "3")}),
                                QStringLiteral("I"));
            } catch (const shell::ErroNegocio &e) {
                erroOutra = e.texto();
            }
        });
        EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("NUMEROSENTSAI")));
        if (primeiraConfirma)
            cx->confirmarTransacao();
        else
            cx->desfazerTransacao();
        t.join();
        EXPECT_EQ(erroOutra, primeiraConfirma ? S("Documento já cadastrado!") : QString());
        EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'N1'")), 1);
        EXPECT_EQ(
            conta(S("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'N1' AND CODPROD = '000001'")),
            primeiraConfirma ? 1 : 0);
        EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM MVGERAL WHERE DOCUMENTO = 'N1'")), 1);
    }
}

// Four workstations want the last 5 units at once: one takes them, the others are refused, and the
// stock never goes below zero.
TEST_F(MovEnSaiTest, VariosProcessosPeloServidorNaoLevamAsMesmasUltimasUnidades)
{
    TESTE_SO_PELO_SERVIDOR();
    constexpr int kProcessos = 4;
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000006", "5", "3")}), QStringLiteral("I"));
    sql("CREATE SEQUENCE TESTE_LARGADA");
    // Each child waits for as many arrivals as its "writes".
    teste::rodaFilhos(QStringLiteral("MovEnSaiUltimasUnidades.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kProcessos);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM MVENTSAI WHERE TIPOMOV = 'S'")), 1);
    EXPECT_EQ(conta(S("SELECT COUNT(*) AS N FROM MVGERAL WHERE TIPOMOV = '54'")), 1);
    EXPECT_EQ(estoque("000006"), D("0"));
}

// Workstations as separate processes through the server, each saving entry documents of the same
// twenty products, its items starting at another product and half of them in reverse order; then
// all of them save one same number at the same moment.
TEST(MovEnSaiDocumentos, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("VariosProcessosPeloServidorSalvamDocumentosCruzados");
    auto cx = teste::conexaoDoFilho();
    shell::MensageiroGravador msg{true};
    const shell::Sessao sessao = sessaoDaEstacao();
    const ConfigEntSai cfg = FCarregaConfigEntSai(*cx);
    const int numero = teste::numeroDoFilho();
    for (int i = 0; i < teste::gravacoesDoFilho(); ++i) {
        DocumentoEntSai doc{S("01"), kDia, S("E"), QStringLiteral("D%1-%2").arg(numero).arg(i), {}};
        for (int k = 0; k < 20; ++k) {
            const int n = (i % 2 ? 19 - k : k) + numero * 5;
            doc.itens.push_back(ItemEntSai{QStringLiteral("%1").arg(10 + n % 20, 6, 10, QLatin1Char('0')),
                                           S("0000"),
                                           D("1"),
                                           D("2"),
                                           {},
                                           {}});
        }
        PGravaDocumento(*cx, sessao, cfg, doc, QStringLiteral("I"));
    }
    DocumentoEntSai comum{S("01"), kDia, S("E"), S("COMUM"), {}};
    for (int k = 0; k < 3; ++k)
        comum.itens.push_back(
            ItemEntSai{QStringLiteral("%1").arg(10 + (numero + k) % 20, 6, 10, QLatin1Char('0')),
                       S("0000"),
                       D("1"),
                       D("2"),
                       {},
                       {}});
    try {
        PGravaDocumento(*cx, sessao, cfg, comum, QStringLiteral("I"));
        std::cout << "COMUM gravado\n";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Documento já cadastrado!"));
    }
    EXPECT_TRUE(msg.textos().isEmpty()) << msg.textos().join(QLatin1Char('|')).toStdString();
}

// Four workstations saving twenty-item documents whose items start at different products: every
// document is saved, within seconds, with all its rows; of the number saved at once by all, one is
// kept and the others read that it is taken.
TEST_F(MovEnSaiTest, VariosProcessosPeloServidorSalvamDocumentosCruzados)
{
    TESTE_SO_PELO_SERVIDOR();
    for (int n = 10; n < 30; ++n)
        produto(QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')).toLatin1().constData(), "UN", "UN", "",
                "0", "N", "N", 0);
    constexpr int kProcessos = 4;
    constexpr int kDocumentos = 15;
    const auto inicio = std::chrono::steady_clock::now();
    teste::rodaFilhos(QStringLiteral("MovEnSaiDocumentos.ProcessoFilho"), banco.parametros().banco,
                      kProcessos, kDocumentos);
    const auto s =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio)
            .count();
    std::cout << kProcessos * kDocumentos << " documentos de 20 itens em " << s << " ms\n";
    // About 15 s on a quiet server; a crossed wait costs the engine's 10 s deadlock scan, so a run
    // of them shows here even on a machine ten times busier (134 s seen under such a load).
    EXPECT_LT(s, 300000);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT DOCUMENTO) AS N FROM MVENTSAI WHERE DOCUMENTO "
                                   "STARTING WITH 'D'")),
              kProcessos * kDocumentos);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO STARTING WITH 'D'")),
              kProcessos * kDocumentos * 20);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVGERAL WHERE DOCUMENTO STARTING WITH 'D'")),
              kProcessos * kDocumentos * 20);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVENTSAI WHERE DOCUMENTO = 'COMUM'")), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVGERAL WHERE DOCUMENTO = 'COMUM'")), 3);
    Decimal total;
    for (int n = 10; n < 30; ++n)
        total += estoque(QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')).toLatin1().constData());
    EXPECT_EQ(total, Decimal(kProcessos * kDocumentos * 20 + 3));
}

} // namespace

// The form's search: the current branch only, the period only when both dates are given, "T" or
// nothing for every kind; one line per document however many items it has.
TEST_F(MovEnSaiTest, PesquisaDeDocumentos)
{
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D1", {item("000001", "3"), item("000006", "1")}),
                    QStringLiteral("I"));
    PGravaDocumento(*cx, sessao, cfg, documento("S", "S1", {item("000001", "1")}), QStringLiteral("I"));
    PGravaDocumento(*cx, sessao, cfg, documento("E", "D2", {item("000001", "1")}, kDia.addDays(-20)),
                    QStringLiteral("I"));
    sql("INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, CODGRADE, QUANTIDADE) "
        "VALUES ('02', '2025-03-10', 'E', 'OUTRA', '000001', '0000', 1)");

    const QDate nenhuma;
    struct Caso
    {
        QDate ini, fim;
        const char *tipo;
        QStringList esperados;
    } casos[] = {
        {nenhuma, nenhuma, "", {"D2", "D1", "S1"}},
        {nenhuma, nenhuma, "T", {"D2", "D1", "S1"}},
        {nenhuma, nenhuma, "e", {"D2", "D1"}},
        {kDia, kDia, "", {"D1", "S1"}},
        {kDia, kDia, "S", {"S1"}},
        {kDia.addDays(-30), kDia.addDays(-1), "T", {"D2"}},
        // One date alone does not restrict the period.
        {kDia, nenhuma, "", {"D2", "D1", "S1"}},
        {kDia, kDia, "C", {}},
    };
    for (const Caso &c : casos) {
        QStringList achados;
        for (const ChaveEntSai &k : FPesquisaEntSai(*cx, S("01"), c.ini, c.fim, S(c.tipo))) {
            EXPECT_EQ(k.empresa, S("01"));
            achados << k.documento;
        }
        EXPECT_EQ(achados, c.esperados) << c.tipo << " " << c.ini.toString().toStdString();
    }
}

// The settings: the accounts must be of their side and analytic; the save writes both tables
// and reads back as saved, an empty account stored as none.
TEST_F(MovEnSaiTest, ConfiguracoesEContasCaixa)
{
    sql("DELETE FROM PCONTAS");
    sql("INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('0101001', 'D', 'COMPRA USADOS')");
    sql("INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('0201001', 'C', 'ESTORNO')");
    sql("INSERT INTO PCONTAS (CONTACX, DC, DESCRICAO) VALUES ('010101', 'D', 'SINTETICA')");
    const QString naoCadastrada = S("Conta Caixa não cadastrada ou inválida!");
    struct Caso
    {
        const char *conta, *dc;
        QString esperado;
    } casos[] = {
        {"0101001", "D", {}},
        {"0201001", "C", {}},
        {"0201001", "D", naoCadastrada},
        {"9999999", "D", naoCadastrada},
        {"010101", "D", S("Conta Caixa deve ser analítica !")},
        {"01010011", "D", naoCadastrada},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FValidaContaCaixa(*cx, S(c.conta), S(c.dc)), c.esperado) << c.conta << c.dc;

    ConfigEntSai c = FCarregaConfigEntSai(*cx);
    c.contaCompraUsado = S("0101001");
    c.contaEstornoUsado = QString();
    c.soCompras = true;
    c.infPCustoEntSai = S("N");
    c.mudaData = true;
    c.baixaEntradaProdBaixa = false;
    PGravaConfigEntSai(*cx, c);
    const ConfigEntSai lida = FCarregaConfigEntSai(*cx);
    EXPECT_EQ(lida.contaCompraUsado, S("0101001"));
    EXPECT_TRUE(lida.contaEstornoUsado.isEmpty());
    EXPECT_TRUE(lida.soCompras);
    EXPECT_EQ(lida.infPCustoEntSai, S("N"));
    EXPECT_TRUE(lida.mudaData);
    EXPECT_FALSE(lida.baixaEntradaProdBaixa);
    EXPECT_EQ(lida.decimaisQtde, c.decimaisQtde);
    EXPECT_EQ(
        int(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM PARACXA")).primeira().inteiro(u"N")), 1);
}
