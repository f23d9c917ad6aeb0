#include "printing/ListaCadastroTexto.h"
#include "printing/PrintFast.h"
#include "registers/HistoricoCliente.h"
#include "registers/Parceiros.h"
#include "registers/PesquisaParceiros.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/db/Transacoes.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TextosAvisos.h"

#include <gtest/gtest.h>

using namespace cadastros;

namespace {

// One database for the suite; each test starts from the same few cities and states.
class ParceirosTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { banco = new teste::BancoTeste; }
    static void TearDownTestSuite()
    {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override
    {
        c = banco->conectar();
        for (const char *t : {"MVINTEG", "TRANSPT", "PRACTRA", "CLASCLI", "CIDADES", "ESTADOS"})
            c->executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        for (const char *uf : {"SP", "MG", "EX"})
            c->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES (:P)"),
                        {{QStringLiteral("P"), QString::fromLatin1(uf)}});
        cidade("00001", "CAMPINAS", "SP");
        cidade("00002", "SANTOS", "SP");
        cidade("00003", "UBERABA", "MG");
        cidade("00009", "EXTERIOR", "EX");
        parametro("BLOQCGCINVTRN", "N");
        parametro("BLOQIEINVTRN", "N");
    }
    void cidade(const char *cod, const char *nome, const char *uf)
    {
        c->executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES (:C, :N, :U)"),
                    {{QStringLiteral("C"), QLatin1String(cod)},
                     {QStringLiteral("N"), QLatin1String(nome)},
                     {QStringLiteral("U"), QLatin1String(uf)}});
    }
    void parametro(const char *coluna, const char *valor)
    {
        c->executar(QStringLiteral("UPDATE PARACAD SET %1 = :V").arg(QLatin1String(coluna)),
                    {{QStringLiteral("V"), QLatin1String(valor)}});
    }
    int conta(const QString &sql) { return int(c->consultar(sql).primeira().inteiro(u"N")); }
    // A carrier that passes every check.
    static RegistroParceiro transportadora()
    {
        return {{QStringLiteral("CODTRANSPT"), QStringLiteral("0001")},
                {QStringLiteral("NOME"), QStringLiteral("RAPIDO SUL")},
                {QStringLiteral("ENDERECO"), QStringLiteral("RUA A, 10")},
                {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                {QStringLiteral("CODCIDADE"), QStringLiteral("00001")},
                {QStringLiteral("PESSOA_FJ"), QStringLiteral("J")},
                {QStringLiteral("CGCCPF"), QStringLiteral("11.222.333/0001-81")},
                {QStringLiteral("INSCEST"), QStringLiteral("110.042.490.114")},
                {QStringLiteral("PLACA"), QStringLiteral("ABC1234")}};
    }

    static teste::BancoTeste *banco;
    std::unique_ptr<db::Conexao> c;
};
teste::BancoTeste *ParceirosTest::banco = nullptr;

} // namespace

// Every register words its own messages, and the codes each proposes first on an empty table
// (the schema check of every register is the program's one structural test).
TEST_F(ParceirosTest, MensagensEPrimeirosCodigos)
{
    for (const shell::DescricaoCadastro *d : cadastrosParceiros()) {
        SCOPED_TRACE(d->nomeForm.toStdString());
        EXPECT_FALSE(d->mensagens.chaveEmBranco.isEmpty());
        EXPECT_FALSE(d->mensagens.tabelaVazia.isEmpty());
        EXPECT_FALSE(d->mensagens.confirmaExclusao.isEmpty());
    }
    c->executar(QStringLiteral("DELETE FROM CIDADES"));
    const std::pair<const shell::DescricaoCadastro *, const char *> primeiros[] = {
        {&descricaoTransportadoras(), "0001"},
        {&descricaoClassesCliente(), "001"},
        {&descricaoCidades(), "00001"},
        {&descricaoSegmentos(), "001"},
        {&descricaoTiposFornecedor(), "001"}};
    for (const auto &[d, codigo] : primeiros)
        EXPECT_EQ(shell::RepositorioCadastro(*c, *d).proximaChave(), QLatin1String(codigo))
            << d->nomeForm.toStdString();
    EXPECT_EQ(FProximaPraca(*c), QStringLiteral("0001"));
    // The code keeps its width after the last one.
    c->executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('999', 'X')"));
    EXPECT_EQ(shell::RepositorioCadastro(*c, descricaoClassesCliente()).proximaChave(),
              QStringLiteral("000"));
}

TEST_F(ParceirosTest, ChecagensDaTransportadora)
{
    struct Caso
    {
        const char *nome;
        const char *campo, *valor; // changed from the valid carrier; valor nullptr removes it
        bool estrito;              // BloqCgcInvTrn and BloqIeInvTrn "S"
        const char *recusa;        // empty: accepted
        const char *aviso;         // a warning shown, empty: none
    };
    const Caso casos[] = {
        {"valid", "NOME", "RAPIDO SUL", false, "", ""},
        {"no name", "NOME", nullptr, false, "O nome da transportadora não pode ficar em Branco!", ""},
        {"no address", "ENDERECO", "", false, "O endereco não pode ficar em Branco!", ""},
        {"no state", "ESTADO", "", false, "O Estado não pode ficar em Branco!", ""},
        {"state not registered", "ESTADO", "RJ", false, "O Estado não está cadastrado", ""},
        {"city of another state", "CODCIDADE", "00003", false, "Código da Cidade Não Cadastrada!", ""},
        {"invalid CNPJ warned", "CGCCPF", "11222333000182", false, "", "CGC Inválido!"},
        {"invalid CNPJ strict", "CGCCPF", "11222333000182", true, "CGC Inválido!", ""},
        {"empty document warned", "CGCCPF", "", false, "", "Atenção: CNPJ/CPF está em branco!"},
        {"empty document strict", "CGCCPF", "", true, "CNPJ/CPF não pode ficar em branco!", ""},
        {"exempt registration", "INSCEST", "ISENTO", true, "", ""},
        {"wrong registration warned", "INSCEST", "110042490115", false, "",
         "Inscrição estadual inválida para o estado!"},
        {"wrong registration strict", "INSCEST", "110042490115", true,
         "Inscrição estadual inválida para o estado!", ""},
        {"empty registration strict", "INSCEST", "", true, "Inscrição Estadual não pode ficar em branco!",
         ""},
        {"short plate letters", "PLACA", "AB1234", false, "A placa inicial deve conter 3 caracters!", ""},
        {"short plate digits", "PLACA", "ABC123", false, "A placa final deve conter 4 caracters!", ""},
        {"no plate", "PLACA", "", false, "", ""},
        {"unknown kind", "PESSOA_FJ", "X", false, "", "Tipo de Pessoa inválido!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        parametro("BLOQCGCINVTRN", k.estrito ? "S" : "N");
        parametro("BLOQIEINVTRN", k.estrito ? "S" : "N");
        RegistroParceiro r = transportadora();
        if (k.valor)
            r[QLatin1String(k.campo)] = QString::fromUtf8(k.valor);
        else
            r.erase(QLatin1String(k.campo));
        const shell::Recusa v = FValidaTransportadora(*c, r);
        EXPECT_EQ(v.texto, QString::fromUtf8(k.recusa));
        if (v.recusada()) {
            // The register form shows it in an "Informação" box, the field focused.
            EXPECT_EQ(v.campo, QLatin1String(k.campo));
            EXPECT_EQ(v.tipo, shell::TipoMensagem::Informacao);
            EXPECT_EQ(v.titulo, QStringLiteral("Informação"));
        }
        for (const shell::Aviso &a : v.avisos)
            EXPECT_EQ(a.titulo, QStringLiteral("Atenção")) << a.texto.toStdString();
        if (*k.aviso) {
            EXPECT_TRUE(teste::textosAvisos(v.avisos).contains(QString::fromUtf8(k.aviso)))
                << teste::textosAvisos(v.avisos).join(QLatin1Char('|')).toStdString();
        } else if (v.aceita()) {
            EXPECT_TRUE(v.avisos.empty())
                << teste::textosAvisos(v.avisos).join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(ParceirosTest, DocumentoDaTransportadoraGuardadoSemPontuacaoETipoInvalidoVazio)
{
    RegistroParceiro r = transportadora();
    r[QStringLiteral("PESSOA_FJ")] = QStringLiteral("X");
    ASSERT_TRUE(FValidaTransportadora(*c, r).aceita());
    EXPECT_TRUE(db::ehNulo(r[QStringLiteral("PESSOA_FJ")]));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CGCCPF")]), QStringLiteral("11222333000181"));

    // A natural person needs no registration; a valid CPF passes even with strict settings.
    parametro("BLOQCGCINVTRN", "S");
    parametro("BLOQIEINVTRN", "S");
    r = transportadora();
    r[QStringLiteral("PESSOA_FJ")] = QStringLiteral("F");
    r[QStringLiteral("CGCCPF")] = QStringLiteral("529.982.247-25");
    r[QStringLiteral("INSCEST")] = QString();
    EXPECT_EQ(FValidaTransportadora(*c, r).texto, QString());
    r[QStringLiteral("CGCCPF")] = QStringLiteral("52998224724");
    EXPECT_EQ(FValidaTransportadora(*c, r).texto, QStringLiteral("CPF Inválido!"));
    // Blanks typed between the groups are ignored and not stored.
    r[QStringLiteral("CGCCPF")] = QStringLiteral("529 982 247 25");
    EXPECT_EQ(FValidaTransportadora(*c, r).texto, QString());
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CGCCPF")]), QStringLiteral("52998224725"));

    // A company of a registered state without a registration rule.
    r = transportadora();
    r[QStringLiteral("ESTADO")] = QStringLiteral("EX");
    r[QStringLiteral("CODCIDADE")] = QStringLiteral("00009");
    EXPECT_EQ(FValidaTransportadora(*c, r).texto, QStringLiteral("Estado inválido favor verificar."));
}

TEST_F(ParceirosTest, ChecagensDosOutrosCadastros)
{
    struct Caso
    {
        const shell::DescricaoCadastro *d;
        RegistroParceiro r;
        const char *recusa;
    };
    const Caso casos[] = {
        {&descricaoClassesCliente(),
         {{QStringLiteral("DESCRICAO"), QString()}},
         "Descrição não pode ficar em branco !"},
        {&descricaoClassesCliente(), {{QStringLiteral("DESCRICAO"), QStringLiteral("OURO")}}, ""},
        {&descricaoCidades(),
         {{QStringLiteral("CIDADE"), QStringLiteral("X")}, {QStringLiteral("ESTADO"), QStringLiteral("ZZ")}},
         "O Estado não está cadastrado!"},
        {&descricaoPracas(),
         {{QStringLiteral("DESCRICAO"), QStringLiteral("NORTE")},
          {QStringLiteral("CODCIDADE"), QStringLiteral("00077")}},
         "Código da Cidade Não Cadastrada!"},
        {&descricaoContasCaixa(),
         {{QStringLiteral("DESCRICAO"), QStringLiteral("VENDAS")},
          {QStringLiteral("DC"), QStringLiteral("X")}},
         "Informe D (débito) ou C (crédito)!"},
        {&descricaoContasContabeis(),
         {{QStringLiteral("CONTAANAL"), QStringLiteral("1.1")},
          {QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA")},
          {QStringLiteral("NATSALDO"), QStringLiteral("Q")}},
         "Natureza do saldo inválida. Use C, D ou I."},
    };
    for (const Caso &k : casos) {
        RegistroParceiro r = k.r;
        EXPECT_EQ(FValidaParceiro(*c, *k.d, r).texto, QString::fromUtf8(k.recusa))
            << k.d->nomeForm.toStdString();
    }
}

TEST_F(ParceirosTest, CidadeEmUsoNaoSeExclui)
{
    const shell::DescricaoCadastro &cid = descricaoCidades();
    EXPECT_EQ(shell::FMotivoBloqueioExclusao(*c, cid, QStringLiteral("00002")), QString());
    ASSERT_EQ(FIncluiCidadePraca(*c, QStringLiteral("0001"), QStringLiteral("NORTE"), QStringLiteral("00002"),
                                 false),
              QString());
    EXPECT_EQ(shell::FMotivoBloqueioExclusao(*c, cid, QStringLiteral("00002")),
              QStringLiteral("Cidade usada por praças de trabalho: não pode ser excluída!"));
    // Client classes are deleted even when clients use them.
    EXPECT_EQ(shell::FMotivoBloqueioExclusao(*c, descricaoClassesCliente(), QStringLiteral("001")),
              QString());
}

TEST_F(ParceirosTest, PracasDeTrabalhoPorCidade)
{
    ASSERT_EQ(FIncluiCidadePraca(*c, QStringLiteral("0001"), QStringLiteral("NORTE"), QStringLiteral("00001"),
                                 true),
              QString());
    ASSERT_EQ(FIncluiCidadePraca(*c, QStringLiteral("0001"), QStringLiteral("NORTE"), QStringLiteral("00002"),
                                 true),
              QString());
    EXPECT_EQ(FIncluiCidadePraca(*c, QStringLiteral("0001"), QStringLiteral("NORTE"), QStringLiteral("00002"),
                                 true),
              QStringLiteral("Cidade Já cadastrada para esta praça."));
    ASSERT_EQ(
        FIncluiCidadePraca(*c, QStringLiteral("0002"), QStringLiteral("SUL"), QStringLiteral("00003"), true),
        QString());
    EXPECT_EQ(FProximaPraca(*c), QStringLiteral("0003"));

    // Changing one city leaves the other cities of the work area as they were.
    PAlteraCidadePraca(*c, QStringLiteral("0001"), QStringLiteral("00001"), QStringLiteral("NORTE NOVO"),
                       QStringLiteral("00009"), true);
    EXPECT_EQ(c->consultar(QStringLiteral("SELECT DESCRICAO FROM PRACTRA WHERE CODCIDADE = '00002'"))
                  .primeira()
                  .texto(u"DESCRICAO")
                  .trimmed(),
              QStringLiteral("NORTE"));

    // Without integration no row is written; with it, one row before each of the area's cities.
    const int antes = conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG"));
    PExcluiPraca(*c, QStringLiteral("0002"), false);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG")), antes);
    PExcluiPraca(*c, QStringLiteral("0001"), true);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM PRACTRA")), 0);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG WHERE ACAO = 'E' AND TABELA = 'PRACTRA'")),
        2);
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG WHERE ACAO = 'I' AND TABELA = 'PRACTRA'")),
        3);
}

TEST_F(ParceirosTest, LinhasDeIntegracaoPorCadastro)
{
    struct Caso
    {
        const shell::DescricaoCadastro *d;
        RegistroParceiro r;
        const char *tabela;
    };
    const Caso casos[] = {
        {&descricaoTransportadoras(), transportadora(), "TRANSPT"},
        {&descricaoClassesCliente(),
         {{QStringLiteral("CODCLASCLI"), QStringLiteral("001")},
          {QStringLiteral("DESCRICAO"), QStringLiteral("OURO")}},
         "CLASCLI"},
        {&descricaoCidades(),
         {{QStringLiteral("CODCIDADE"), QStringLiteral("00005")},
          {QStringLiteral("CIDADE"), QStringLiteral("ITU")}},
         "CIDADES"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.tabela);
        c->executar(QStringLiteral("DELETE FROM MVINTEG"));
        PGravaIntegracaoParceiro(*c, *k.d, k.r, QStringLiteral("A"), false);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG")), 0);
        PGravaIntegracaoParceiro(*c, *k.d, k.r, QStringLiteral("I"), true);
        PGravaIntegracaoParceiro(*c, *k.d, k.r, QStringLiteral("E"), true);
        const auto m = c->consultar(
            QStringLiteral("SELECT TABELA, ACAO, CHAVE, CAMPO1 FROM MVINTEG ORDER BY ACAO DESC"));
        ASSERT_EQ(m.quantidade(), 2);
        EXPECT_EQ(m[0].texto(u"TABELA").trimmed(), QLatin1String(k.tabela));
        EXPECT_EQ(m[0].texto(u"CHAVE").trimmed(), db::paraTexto(k.r.at(k.d->chave.campo)) + QLatin1Char(';'));
        EXPECT_TRUE(
            m[0].texto(u"CAMPO1").startsWith(QLatin1Char('"') + db::paraTexto(k.r.at(k.d->chave.campo))));
        EXPECT_EQ(m[1].texto(u"ACAO").trimmed(), QStringLiteral("E"));
    }
}

namespace {

// A register's listing, with `chave` only that key's records.
shell::PedidoLista lista(db::Conexao &c, const shell::DescricaoCadastro &d, const QString &chave = {})
{
    shell::PedidoLista l;
    l.esquerda2 = QStringLiteral("Filial Centro");
    l.esquerda3 = QStringLiteral("Corvane Posto");
    shell::PMontaListaCadastro(c, shell::Sessao(), d, l, chave);
    return l;
}

// The page as the preview receives it.
QStringList pagina(const shell::PedidoLista &l)
{
    impressao::TPrintFast pf;
    pf.Preview = true;
    pf.relogio = [] { return QDateTime(QDate(2026, 3, 7), QTime(8, 0)); };
    impressao::PPreparaListaCadastro(pf, l);
    EXPECT_TRUE(pf.FIniciaImpressao());
    impressao::PEscreveListaCadastro(pf, l);
    QStringList t = pf.textoPreview();
    pf.PFinaliza();
    return t;
}

} // namespace

TEST_F(ParceirosTest, ListagensComTitulosEColunas)
{
    c->executar(
        QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, ENDERECO, ESTADO, CODCIDADE, CEP, PESSOA_FJ, "
                       "CGCCPF) VALUES ('0001', 'RAPIDO SUL', 'RUA A', 'SP', '00001', '13000000', 'J', "
                       "'11222333000181')"));
    c->executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'OURO')"));
    ASSERT_EQ(FIncluiCidadePraca(*c, QStringLiteral("0001"), QStringLiteral("NORTE"), QStringLiteral("00002"),
                                 false),
              QString());
    // A city code that no city has prints with an empty name.
    c->executar(QStringLiteral(
        "INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0002', 'SUL', '00077')"));

    const QStringList t = pagina(lista(*c, descricaoTransportadoras()));
    ASSERT_GE(t.size(), 10);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Relatório Transportadoras")));
    EXPECT_EQ(t[0].size(), 162);
    EXPECT_EQ(t[4].indexOf(QStringLiteral("Nome")), 7);
    EXPECT_EQ(t[4].lastIndexOf(QStringLiteral("Cidade")), 144);
    EXPECT_EQ(t[5].indexOf(QStringLiteral("Local.Atuacao")), 111);
    EXPECT_EQ(t[7].indexOf(QStringLiteral("RAPIDO SUL")), 6);
    EXPECT_EQ(t[7].indexOf(QStringLiteral("CAMPINAS")), 144);
    EXPECT_EQ(t[8].indexOf(QStringLiteral("11222333000181")), 11);
    EXPECT_EQ(t[9].trimmed(), QString());

    const QStringList k = pagina(lista(*c, descricaoClassesCliente()));
    EXPECT_TRUE(k[0].contains(QStringLiteral("Classificacao de Clientes")));
    EXPECT_EQ(k[4].indexOf(QStringLiteral("Descricao")), 25);
    EXPECT_EQ(k[6], QStringLiteral("001") + QString(22, QLatin1Char(' ')) + QStringLiteral("OURO"));

    const QStringList p = pagina(lista(*c, descricaoPracas()));
    EXPECT_TRUE(p[0].contains(QStringLiteral("Listagem de Praças de Trabalho")));
    EXPECT_EQ(p[0].size(), 91);
    EXPECT_EQ(p[6].indexOf(QStringLiteral("SANTOS")), 61);
    EXPECT_EQ(p[7].indexOf(QStringLiteral("0002")), 1);
    EXPECT_EQ(p[7].indexOf(QStringLiteral("SUL")), 9);
    EXPECT_EQ(p[7].indexOf(QStringLiteral("00077")), 54);
    EXPECT_EQ(p[7].trimmed().size(), 54 + 5 - 1);
    EXPECT_EQ(lista(*c, descricaoPracas(), QStringLiteral("0002")).linhas.size(), 1u);
}

TEST_F(ParceirosTest, FiltroDeRotaDoVendedor)
{
    QString rota = QStringLiteral("7");
    EXPECT_EQ(FValidaRota(*c, rota), QStringLiteral("Rota não cadastrada !")); // no route table yet
    c->executar(QStringLiteral(
        "RECREATE TABLE ROTAS (CODROTA VARCHAR(5) NOT NULL PRIMARY KEY, NOMEROTA VARCHAR(40))"));
    c->executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00007', 'CENTRO')"));
    struct Caso
    {
        const char *digitado, *fica, *mensagem;
    };
    const Caso casos[] = {
        {"7", "00007", ""},
        {" 00007 ", "00007", ""},
        {"", "", ""},
        {"8", "00008", "Rota não cadastrada !"},
        {"7' OR '1'='1", nullptr, "Rota não cadastrada !"},
    };
    for (const Caso &k : casos) {
        QString codigo = QString::fromUtf8(k.digitado);
        EXPECT_EQ(FValidaRota(*c, codigo), QString::fromUtf8(k.mensagem)) << k.digitado;
        if (k.fica) {
            EXPECT_EQ(codigo, QString::fromUtf8(k.fica)) << k.digitado;
        }
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM ROTAS")), 1);
    c->executar(QStringLiteral("DROP TABLE ROTAS"));
}

TEST_F(ParceirosTest, PesquisaDeClientesEFornecedores)
{
    c->executar(QStringLiteral("DELETE FROM CLIENTE"));
    for (const auto &[cod, nome] : std::initializer_list<std::pair<const char *, const char *>>{
             {"00000001", "ANA D'ÁVILA"}, {"00000002", "ANDRE 100% DIESEL"}, {"00000003", "JOSE ANA"}})
        c->executar(
            QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (:C, :N)"),
            {{QStringLiteral("C"), QLatin1String(cod)}, {QStringLiteral("N"), QString::fromUtf8(nome)}});
    TPesquisaParceiro p(*c, TipoPesquisa::Cliente);
    auto codigos = [](const std::vector<ItemPesquisa> &v) {
        QStringList l;
        for (const auto &i : v)
            l << i.codigo;
        return l;
    };
    EXPECT_EQ(codigos(p.FPesquisa(QStringLiteral("an"))),
              (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")}));
    EXPECT_EQ(codigos(p.FPesquisa(QStringLiteral("ana"), true)),
              (QStringList{QStringLiteral("00000001"), QStringLiteral("00000003")}));
    // A quote is searched for as typed, a percent sign too.
    EXPECT_EQ(codigos(p.FPesquisa(QStringLiteral("ana d'"))), QStringList{QStringLiteral("00000001")});
    EXPECT_EQ(codigos(p.FPesquisa(QStringLiteral("'; DELETE FROM CLIENTE; --"))), QStringList());
    EXPECT_EQ(codigos(p.FPesquisa(QStringLiteral("%"), true)), QStringList{QStringLiteral("00000002")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTE")), 3);
    // The code typed finds its client.
    EXPECT_EQ(codigos(p.FPesquisa(QStringLiteral("3"))), QStringList{QStringLiteral("00000003")});

    // Suppliers belong to another area: without their table nothing is found, and the frame's
    // check refuses a typed code.
    TPesquisaParceiro f(*c, TipoPesquisa::Fornecedor);
    const bool semFornece = !shell::FExisteTabela(*c, QStringLiteral("FORNECE"));
    if (semFornece) {
        EXPECT_FALSE(f.disponivel());
        EXPECT_TRUE(f.FPesquisa(QStringLiteral("A")).empty());
        c->executar(QStringLiteral(
            "CREATE TABLE FORNECE (CODFORNEC VARCHAR(6) NOT NULL PRIMARY KEY, NOME VARCHAR(60))"));
    }
    c->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'DISTRIBUIDORA')"));
    EXPECT_EQ(codigos(f.FPesquisa(QStringLiteral("dist"))), QStringList{QStringLiteral("000012")});
    QString codigo = QStringLiteral("12"), nome, mensagem;
    EXPECT_TRUE(FValidaFornecedor(*c, codigo, nome, mensagem));
    EXPECT_EQ(codigo, QStringLiteral("000012"));
    EXPECT_EQ(nome, QStringLiteral("DISTRIBUIDORA"));
    codigo = QStringLiteral("13");
    EXPECT_FALSE(FValidaFornecedor(*c, codigo, nome, mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("Código do Fornecedor Não Cadastrado!"));
    codigo.clear();
    EXPECT_TRUE(FValidaFornecedor(*c, codigo, nome, mensagem));
    if (semFornece)
        c->executar(QStringLiteral("DROP TABLE FORNECE"));
}

TEST_F(ParceirosTest, EnderecoDaTransportadoraPeloCep)
{
    for (const char *t : {"CEPLOGR", "CEPBAI", "CEPLOC"})
        c->executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    c->executar(
        QStringLiteral("INSERT INTO CEPLOC (CODLOCAL, NOME, UF, CEP, SITLOCAL) VALUES (1, 'CAMPINAS', 'SP', "
                       "NULL, '1')"));
    c->executar(QStringLiteral("INSERT INTO CEPBAI (CODBAIRRO, CODLOCAL, NOME) VALUES (5, 1, 'CENTRO')"));
    c->executar(
        QStringLiteral("INSERT INTO CEPLOGR (CEP, NOME, CODBAIRROINI, CODLOCAL, UF) VALUES ('13010001', "
                       "'RUA BARAO', 5, 1, 'SP')"));
    RegistroParceiro r{{QStringLiteral("CEP"), QStringLiteral("13010-001")}};
    EXPECT_EQ(FPreencheCepTransportadora(*c, r), QString());
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("ENDERECO")]), QStringLiteral("RUA BARAO"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("BAIRRO")]), QStringLiteral("CENTRO"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("ESTADO")]), QStringLiteral("SP"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CODCIDADE")]), QStringLiteral("00001"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CEP")]), QStringLiteral("13010001"));

    // An address typed first is kept; an unknown CEP is emptied with its message.
    r = {{QStringLiteral("CEP"), QStringLiteral("13010001")},
         {QStringLiteral("ENDERECO"), QStringLiteral("RUA X")}};
    EXPECT_EQ(FPreencheCepTransportadora(*c, r), QString());
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("ENDERECO")]), QStringLiteral("RUA X"));
    r = {{QStringLiteral("CEP"), QStringLiteral("99999999")}};
    EXPECT_EQ(FPreencheCepTransportadora(*c, r), QStringLiteral("CEP não encontrado!"));
    EXPECT_TRUE(db::ehNulo(r[QStringLiteral("CEP")]));
}

TEST_F(ParceirosTest, HistoricoDoCliente)
{
    c->executar(QStringLiteral("DELETE FROM DOCUREC"));
    struct Titulo
    {
        const char *doc, *pedido, *emissao, *vencimento, *valor, *pago, *situacao;
    };
    // Order 10 in two instalments, order 11 and a cancelled title that counts nowhere.
    const Titulo titulos[] = {
        {"A1", "0100000010", "2026-01-05", "2026-02-05", "100", "100", "2"},
        {"A2", "0100000010", "2026-01-05", "2026-03-05", "100", "0", "1"},
        {"B1", "0100000011", "2026-02-10", "2026-03-01", "350", "50", "5"},
        {"C1", "0100000012", "2026-02-20", "2026-02-25", "999", "0", "4"},
    };
    for (const Titulo &t : titulos)
        c->executar(
            QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                           "DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORPAGO, SITUACAO) VALUES ('01', "
                           "'00000001', 'DP', :D, :P, :E, :V, :VL, :PG, :S)"),
            {{QStringLiteral("D"), QLatin1String(t.doc)},
             {QStringLiteral("P"), QLatin1String(t.pedido)},
             {QStringLiteral("E"), QDate::fromString(QLatin1String(t.emissao), Qt::ISODate)},
             {QStringLiteral("V"), QDate::fromString(QLatin1String(t.vencimento), Qt::ISODate)},
             {QStringLiteral("VL"), Decimal::doTexto(QString::fromLatin1(t.valor))},
             {QStringLiteral("PG"), Decimal::doTexto(QString::fromLatin1(t.pago))},
             {QStringLiteral("S"), QLatin1String(t.situacao)}});
    const ResumoHistoricoCliente r =
        FResumoHistoricoCliente(*c, QStringLiteral("00000001"), QDate(2026, 3, 11));
    EXPECT_EQ(r.totalPedidos, 2);
    EXPECT_EQ(r.primeira.pedido, QStringLiteral("0100000010"));
    EXPECT_EQ(r.primeira.valor, Decimal(200));
    EXPECT_EQ(r.ultima.data, QDate(2026, 2, 10));
    EXPECT_EQ(r.maior.pedido, QStringLiteral("0100000011"));
    EXPECT_EQ(r.totalGeral, Decimal(550));
    EXPECT_EQ(r.media, Decimal(275));
    // Overdue on 11/03: A2 six days, B1 ten days (in protest).
    ASSERT_EQ(r.vencidos.size(), 2u);
    EXPECT_EQ(r.maiorAtraso, 10);
    EXPECT_EQ(r.docMaiorAtraso, QStringLiteral("DP B1"));
    EXPECT_EQ(r.mediaAtrasos, Decimal(8));
    EXPECT_EQ(r.vencidos[0].saldo, Decimal(300));
    EXPECT_EQ(r.protestado, QStringLiteral("S"));

    const ResumoHistoricoCliente vazio =
        FResumoHistoricoCliente(*c, QStringLiteral("00000099"), QDate(2026, 3, 11));
    EXPECT_EQ(vazio.totalPedidos, 0);
    EXPECT_EQ(vazio.media, Decimal(0));
    EXPECT_EQ(vazio.protestado, QStringLiteral("N"));
}
