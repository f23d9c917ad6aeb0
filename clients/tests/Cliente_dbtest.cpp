#include "clients/Cliente.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/Sessao.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <thread>

using namespace clientes;

namespace {

class ClienteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        sessao.CodEmpresaAtual = QStringLiteral("01");
        sessao.UsuarioAtual = QStringLiteral("ADMIN");
    }

    // One value of a single-row parameter table, the row made when missing.
    void parametro(const char *tabela, const char *coluna, const char *valor)
    {
        const QString t = QLatin1String(tabela), c = QLatin1String(coluna);
        if (cx->consultar(QStringLiteral("SELECT 1 FROM %1").arg(t)).vazio())
            cx->executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (:PV)").arg(t, c),
                         {{QStringLiteral("PV"), QString::fromUtf8(valor)}});
        else
            cx->executar(QStringLiteral("UPDATE %1 SET %2 = :PV").arg(t, c),
                         {{QStringLiteral("PV"), QString::fromUtf8(valor)}});
    }

    ClienteModelo novo(const char *nome = "JOSE DA SILVA")
    {
        ClienteModelo m;
        m.valores[QStringLiteral("NOME")] = QString::fromUtf8(nome);
        m.valores[QStringLiteral("ENDERECO")] = QStringLiteral("RUA A, 1");
        m.valores[QStringLiteral("DT_CADASTRO")] = QDate(2026, 12, 1);
        m.valores[QStringLiteral("LIMITECREDITO")] = D("1500.75");
        return m;
    }

    db::Resultado consulta(const QString &sql, const QString &cod)
    {
        db::Comando cmd = cx->preparar(sql);
        if (cmd.temParametro(u"PCOD"))
            cmd.bind(u"PCOD", cod);
        return cmd.executar();
    }
    // The first row's V; "<nenhum>" for no row or NULL.
    QString texto(const QString &sql, const QString &cod)
    {
        const db::Resultado r = consulta(sql, cod);
        return r.vazio() || r.primeira().nulo(u"V") ? QStringLiteral("<nenhum>")
                                                    : r.primeira().texto(u"V").trimmed();
    }
    int conta(const QString &sql, const QString &cod = {})
    {
        return int(consulta(sql, cod).primeira().inteiro(u"N"));
    }
    QString contador(const char *prefixo)
    {
        return texto(QStringLiteral("SELECT NUMEROCLIENTES AS V FROM NCLIENTE WHERE CODEMPRESA = :PCOD"),
                     QLatin1String(prefixo));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    shell::MensageiroGravador mensagens;

    // The texts a save left for the form.
    static QStringList ditos(const ClienteModelo &m)
    {
        QStringList t;
        for (const shell::Aviso &a : m.avisos)
            t << a.texto;
        return t;
    }
};

TEST_F(ClienteTest, CodigoNovoPorPrefixo)
{
    const struct
    {
        const char *codClienteEmp, *filial, *codigo;
    } casos[] = {
        {"S", "01", "01000001"}, {"S", "02", "02000001"}, // each branch its own counter
        {"S", "01", "01000002"}, {"", "01", "00000001"},  {"N", "02", "00000002"},
    };
    for (const auto &c : casos) {
        parametro("PARACAD", "CODCLIENTEEMP", c.codClienteEmp);
        sessao.CodEmpresaAtual = QLatin1String(c.filial);
        ClienteModelo m = novo();
        EXPECT_EQ(PGravaCliente(*cx, sessao, m), QLatin1String(c.codigo))
            << c.codClienteEmp << " " << c.filial;
        EXPECT_EQ(ditos(m), QStringList{S("O código deste cliente é ") + QLatin1String(c.codigo)});
    }
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(ClienteTest, CodigosDigitadosSaoSaltados)
{
    for (const char *codigo : {"00000002", "00000003", "00000005"})
        cx->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (:PCOD, 'DIGITADO')"),
                     {{QStringLiteral("PCOD"), QLatin1String(codigo)}});
    cx->executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 1)"));
    ClienteModelo m = novo();
    EXPECT_EQ(PGravaCliente(*cx, sessao, m), QStringLiteral("00000004"));
    EXPECT_EQ(contador("00"), QStringLiteral("4"));
    ClienteModelo outro = novo();
    EXPECT_EQ(PGravaCliente(*cx, sessao, outro), QStringLiteral("00000006"));
    EXPECT_EQ(contador("00"), QStringLiteral("6"));
}

TEST_F(ClienteTest, CodigoDigitadoComCodClienteEmpM)
{
    parametro("PARACAD", "CODCLIENTEEMP", "M");
    ClienteModelo m = novo();
    m.codCliente = QStringLiteral("77");
    EXPECT_EQ(PGravaCliente(*cx, sessao, m), QStringLiteral("00000077"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM NCLIENTE")), 0);
    ClienteModelo semCodigo = novo();
    EXPECT_THROW(PGravaCliente(*cx, sessao, semCodigo), shell::ErroNegocio); // not the walk-in client's code
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTE")), 1);
}

TEST_F(ClienteTest, InclusaoGravaTudoNumaTransacao)
{
    parametro("PARACAD", "USARLOG", "S");
    parametro("PARACAD", "USARINTEG", "S");
    sessao.UsarIntegracao = true;
    ClienteModelo m = novo();
    m.ctCtBred = QStringLiteral("15");
    m.contatos = {{.contato = QStringLiteral("ANA")},
                  {.contato = {}}, // an empty line of the grid
                  {.contato = QStringLiteral("BETO"), .telefone = QStringLiteral("3133334444")}};
    const QString codigo = PGravaCliente(*cx, sessao, m);

    EXPECT_EQ(texto(QStringLiteral("SELECT NOME AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"), codigo),
              QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(
        texto(QStringLiteral(
                  "SELECT CAST(LIMITECREDITO AS VARCHAR(30)) AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"),
              codigo),
        QStringLiteral("1500.7500"));
    EXPECT_EQ(texto(QStringLiteral("SELECT ATIVO AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"), codigo),
              QStringLiteral("S"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM COMPCLIE WHERE CODCLIENTE = :PCOD"), codigo),
              1);
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CODEMPRESA || '=' || CONTAREDU) AS V FROM COMPCLIENTE "
                                   "WHERE CODCLIENTE = :PCOD"),
                    codigo),
              QStringLiteral("01=15"));
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CODCLIENTECONTATOS || '=' || CONTATO) AS V FROM "
                                   "(SELECT * FROM CLIENTECONTATOS WHERE CODCLIENTE = :PCOD ORDER BY 1, 2)"),
                    codigo),
              QStringLiteral("1=ANA,2=BETO"));
    EXPECT_EQ(texto(QStringLiteral("SELECT ACAO || TABELA || '|' || CHAVE AS V FROM MVINTEG "
                                   "WHERE TABELA = 'CLIENTE'"),
                    codigo),
              QStringLiteral("ICLIENTE|00000001"));
    EXPECT_EQ(conta(QStringLiteral(
                  "SELECT COUNT(*) AS N FROM MVINTEG WHERE TABELA = 'CLIENTECONTATOS' AND ACAO = 'I'")),
              2);
    EXPECT_EQ(texto(QStringLiteral("SELECT ACAO || NOMETAB || USUARIO AS V FROM MOVLOG WHERE CHAVE = :PCOD"),
                    codigo),
              S("InclusãoCLIENTEADMIN"));
    EXPECT_EQ(ditos(m), QStringList{S("O código deste cliente é 00000001")});
    EXPECT_TRUE(mensagens.textos().isEmpty());
}

TEST_F(ClienteTest, FalhaNosContatosNaoDeixaNada)
{
    cx->executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 7)"));
    ClienteModelo m = novo();
    m.enderecoNfe = QStringLiteral("RUA B");
    m.ctCtBred = QStringLiteral("15");
    m.contatos = {{.contato = QString(51, u'X')}}; // longer than the column
    try {
        PGravaCliente(*cx, sessao, m);
        FAIL() << "gravou";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("Ocorreu um erro durante a inclusão do cliente:\r")))
            << e.texto().toStdString();
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTE")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM COMPCLIE")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM COMPCLIENTE")), 0);
    EXPECT_EQ(contador("00"), QStringLiteral("7"));
    EXPECT_FALSE(cx->emTransacao());
    EXPECT_TRUE(m.codCliente.isEmpty());
}

TEST_F(ClienteTest, EnderecoNfeFazOEnderecoPrincipal)
{
    const struct
    {
        const char *rua, *numero, *complemento, *endereco;
    } casos[] = {
        {"  RUA   DAS FLORES ", "12", "AP  3", "RUA DAS FLORES, 12 AP 3"},
        {"", "", "", "RUA A, 1"}, // nothing given: the typed address stays
        {"AVENIDA COM UM NOME MUITO COMPRIDO QUE V", "12345", "BLOCO C SALA 10",
         "AVENIDA COM UM NOME MUITO COMPRIDO QUE V, 12345 BLOCO C SALA"}, // cut to the column
        // A complement row that cannot be written is said; the save goes on without it.
        {"AVENIDA COM UM NOME MUITO COMPRIDO QUE VAI", "1", "", "RUA A, 1"},
    };
    QStringList todos;
    for (const auto &c : casos) {
        ClienteModelo m = novo();
        m.enderecoNfe = QString::fromUtf8(c.rua);
        m.numeroNfe = QString::fromUtf8(c.numero);
        m.complementoNfe = QString::fromUtf8(c.complemento);
        const QString codigo = PGravaCliente(*cx, sessao, m);
        EXPECT_EQ(texto(QStringLiteral("SELECT ENDERECO AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"), codigo),
                  QString::fromUtf8(c.endereco));
        todos << ditos(m);
    }
    ASSERT_EQ(todos.size(), 5);
    EXPECT_TRUE(todos[3].startsWith(S("Ocorreu um erro durante a inclusão do cliente:\r")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM COMPCLIE")), 3);
}

TEST_F(ClienteTest, AlteracaoGuardaOQueOCadastroNaoEscreve)
{
    ClienteModelo m = novo();
    m.valores[QStringLiteral("CGCCPF")] = QStringLiteral("52998224725");
    m.valores[QStringLiteral("CODPAIS")] = QStringLiteral("1058"); // without NF-e: not written
    const QString codigo = PGravaCliente(*cx, sessao, m);
    EXPECT_EQ(
        texto(QStringLiteral("SELECT COALESCE(CODPAIS, 'nulo') AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"),
              codigo),
        QStringLiteral("nulo"));
    cx->executar(
        QStringLiteral(
            "UPDATE CLIENTE SET CTCTBRED = 9, NOMESOCIO = 'SOCIO', DT_PRIMVENDA = '2020-01-02', "
            "DT_ULTVENDA = '2026-11-30', DATA_ULT_ALTERACAO = '2026-11-01' WHERE CODCLIENTE = :PCOD"),
        {{QStringLiteral("PCOD"), codigo}});

    ClienteModelo a;
    a.modo = QStringLiteral("A");
    a.codCliente = codigo;
    a.usaNotaEletronica = true;
    a.valores[QStringLiteral("NOME")] = QStringLiteral("JOSE DA SILVA SAURO");
    a.valores[QStringLiteral("CODPAIS")] = QStringLiteral("1058");
    PGravaCliente(*cx, sessao, a);
    EXPECT_EQ(
        texto(QStringLiteral(
                  "SELECT NOME || '|' || CGCCPF || '|' || CTCTBRED || '|' || NOMESOCIO || '|' || "
                  "DT_PRIMVENDA || '|' || DT_ULTVENDA || '|' || DATA_ULT_ALTERACAO || '|' || CODPAIS "
                  "AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"),
              codigo),
        QStringLiteral("JOSE DA SILVA SAURO|52998224725|9|SOCIO|2020-01-02|2026-11-30|2026-11-01|1058"));
    EXPECT_EQ(ditos(m).size(), 1);
    EXPECT_TRUE(ditos(a).isEmpty()) << "an alteration shows no code";

    ClienteModelo inexistente;
    inexistente.modo = QStringLiteral("A");
    inexistente.codCliente = QStringLiteral("99999999");
    inexistente.valores[QStringLiteral("NOME")] = QStringLiteral("X");
    EXPECT_THROW(PGravaCliente(*cx, sessao, inexistente), shell::ErroNegocio);
}

TEST_F(ClienteTest, ContasPorFilial)
{
    const auto contas = [&](const QString &codigo) {
        return texto(
            QStringLiteral("SELECT LIST(CODEMPRESA || '=' || CONTAREDU) AS V FROM "
                           "(SELECT * FROM COMPCLIENTE WHERE CODCLIENTE = :PCOD ORDER BY CODEMPRESA)"),
            codigo);
    };
    ClienteModelo m = novo();
    m.ctCtBred = QStringLiteral("10");
    m.contas = std::vector<ContaFilial>{{QStringLiteral("01 - MATRIZ"), QStringLiteral("10")},
                                        {QStringLiteral("02 - FILIAL"), QStringLiteral("20")},
                                        {QStringLiteral("03 - OUTRA"), {}}};
    const QString codigo = PGravaCliente(*cx, sessao, m);
    EXPECT_EQ(contas(codigo), QStringLiteral("01=10,02=20"));

    // An alteration whose list was never opened sends the current branch's account alone: the
    // other branches keep theirs (they were deleted with it).
    {
        ClienteModelo semLista;
        semLista.modo = QStringLiteral("A");
        semLista.codCliente = codigo;
        semLista.ctCtBred = QStringLiteral("12");
        PGravaCliente(*cx, sessao, semLista);
        EXPECT_EQ(contas(codigo), QStringLiteral("01=12,02=20"));
        semLista.ctCtBred.clear();
        PGravaCliente(*cx, sessao, semLista);
        EXPECT_EQ(contas(codigo), QStringLiteral("02=20"));
        semLista.ctCtBred = QStringLiteral("10");
        PGravaCliente(*cx, sessao, semLista);
        EXPECT_EQ(contas(codigo), QStringLiteral("01=10,02=20"));
    }

    // An alteration with the loaded list and a new "Conta Contábil" alone stores the new account.
    const ContasCliente carregadas = FCarregaContasCliente(*cx, sessao.CodEmpresaAtual, codigo);
    EXPECT_EQ(carregadas.ctCtBred, QStringLiteral("10"));
    ClienteModelo a;
    a.modo = QStringLiteral("A");
    a.codCliente = codigo;
    a.contas = carregadas.contas;
    a.ctCtBred = QStringLiteral("11");
    PGravaCliente(*cx, sessao, a);
    EXPECT_EQ(contas(codigo), QStringLiteral("01=11,02=20"));

    // The list opened and emptied, with no account on screen, removes them all.
    a.contas = std::vector<ContaFilial>{{QStringLiteral("01"), {}}, {QStringLiteral("02"), {}}};
    a.ctCtBred.clear();
    PGravaCliente(*cx, sessao, a);
    EXPECT_EQ(contas(codigo), QStringLiteral("<nenhum>"));
}

// Documents and CEPs are stored as their digits whatever the mask left in them; a CEP typed with
// its hyphen keeps its last digit.
TEST_F(ClienteTest, DocumentoECepGravadosSemMascara)
{
    const struct
    {
        const char *documento, *cep, *gravados;
    } casos[] = {
        {"529.982.247-25", "30110-000", "52998224725|30110000|30110000|30110000"},
        {"11.222.333/0001-81", "30110000", "11222333000181|30110000|30110000|30110000"},
        {"   .   .   -  ", "     -   ", "|||"}, // the empty masks
        {"52998224725", "30_110-00_", "52998224725|3011000|3011000|3011000"},
    };
    for (const auto &c : casos) {
        ClienteModelo m = novo();
        m.valores[QStringLiteral("CGCCPF")] = QLatin1String(c.documento);
        for (const char *coluna : {"CEP", "CEPCOB", "CEPENT"})
            m.valores[QLatin1String(coluna)] = QLatin1String(c.cep);
        const QString codigo = PGravaCliente(*cx, sessao, m);
        EXPECT_EQ(texto(S("SELECT CGCCPF || '|' || CEP || '|' || CEPCOB || '|' || CEPENT AS V FROM CLIENTE "
                          "WHERE CODCLIENTE = :PCOD"),
                        codigo),
                  QLatin1String(c.gravados))
            << c.documento;
        // An alteration stores them the same way.
        ClienteModelo a;
        a.modo = QStringLiteral("A");
        a.codCliente = codigo;
        a.valores[QStringLiteral("CGCCPF")] = QLatin1String(c.documento);
        a.valores[QStringLiteral("CEP")] = QLatin1String(c.cep);
        PGravaCliente(*cx, sessao, a);
        EXPECT_EQ(texto(S("SELECT CGCCPF || '|' || CEP AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"), codigo),
                  QString::fromLatin1(c.gravados).section(u'|', 0, 1))
            << c.documento;
    }
}

TEST_F(ClienteTest, ContatosRenumeradosEMarcaNfe)
{
    ClienteModelo m = novo();
    m.contatos = {{.contato = QStringLiteral("ANA"), .enviaNfe = true},
                  {.contato = QStringLiteral("BIA"), .enviaNfe = true},
                  {.contato = QStringLiteral("CAIO")}};
    const QString codigo = PGravaCliente(*cx, sessao, m);
    const auto linhas = [&] {
        return texto(
            QStringLiteral("SELECT LIST(CODCLIENTECONTATOS || '=' || CONTATO || '/' || "
                           "COALESCE(ENVIAREMAILNFE, 'nulo')) AS V FROM (SELECT * FROM CLIENTECONTATOS "
                           "WHERE CODCLIENTE = :PCOD ORDER BY CODCLIENTECONTATOS)"),
            codigo);
    };
    EXPECT_EQ(linhas(), QStringLiteral("1=ANA/,2=BIA/,3=CAIO/")); // without NF-e the mark is empty

    ClienteModelo a;
    a.modo = QStringLiteral("A");
    a.codCliente = codigo;
    a.usaNotaEletronica = true;
    a.contatos = FCarregaContatosCliente(*cx, codigo, true);
    a.contatos.erase(a.contatos.begin() + 1);
    a.contatos[1].enviaNfe = true;
    PGravaCliente(*cx, sessao, a);
    EXPECT_EQ(linhas(), QStringLiteral("1=ANA/N,2=CAIO/S"));

    a.contatos = {{.contato = {}}}; // only an empty line
    PGravaCliente(*cx, sessao, a);
    EXPECT_EQ(linhas(), QStringLiteral("<nenhum>"));
}

TEST_F(ClienteTest, ColunaForaDoCadastroRecusada)
{
    ClienteModelo m = novo();
    m.valores[QStringLiteral("NOME = 'X', CTCTBRED")] = QStringLiteral("1");
    EXPECT_THROW(PGravaCliente(*cx, sessao, m), std::invalid_argument);
    m = novo();
    m.valores[QStringLiteral("CTCTBRED")] = QStringLiteral("1");
    EXPECT_THROW(PGravaCliente(*cx, sessao, m), std::invalid_argument);
}

} // namespace

namespace {

// Two workstations saving at once: the second waits for the counter the first holds and takes
// the next number, whether the counter row existed or the first one made it.
TEST_F(ClienteTest, DuasEstacoesSalvandoJuntas)
{
    for (const bool contadorExiste : {true, false}) {
        SCOPED_TRACE(contadorExiste ? "contador existente" : "contador criado pela primeira");
        cx->executar(QStringLiteral("DELETE FROM CLIENTE"));
        cx->executar(QStringLiteral("DELETE FROM NCLIENTE"));
        if (contadorExiste)
            cx->executar(
                QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 0)"));
        auto outra = banco.conectar();

        cx->iniciarTransacao();
        QString primeiro;
        ASSERT_TRUE(FGeraCodigoCliente(*cx, sessao.CodEmpresaAtual, primeiro));
        QString segundo, erro;
        std::thread t([&] {
            try {
                ClienteModelo m = novo("SEGUNDA ESTACAO");
                segundo = PGravaCliente(*outra, sessao, m);
            } catch (const std::exception &e) {
                erro = QString::fromStdString(e.what());
            }
        });
        // The other save is waiting on the counter (its statement running) before this one ends.
        EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("NCLIENTE")));
        cx->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (:PCOD, 'PRIMEIRA')"),
                     {{QStringLiteral("PCOD"), primeiro}});
        cx->confirmarTransacao();
        t.join();
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_EQ(primeiro, QStringLiteral("00000001"));
        EXPECT_EQ(segundo, QStringLiteral("00000002"));
        EXPECT_EQ(contador("00"), QStringLiteral("2"));
    }
}

} // namespace

// Whoever calls the save gets the form's rules on names and texts: a blank name or a control
// character (which would cut the text or reach a printer stream) is refused before anything is
// written; the remarks keep their line breaks and lose the rest.
TEST_F(ClienteTest, NomesETextosRecusadosAntesDeGravar)
{
    const struct
    {
        const char *coluna;
        QString valor;
        const char *recusa;
    } casos[] = {
        {"NOME", QStringLiteral("   "), "O nome não pode ficar em branco."},
        {"NOME", QString(), "O nome não pode ficar em branco."},
        {"NOME", QStringLiteral("JOSE") + QChar(u'\0') + QStringLiteral("SILVA"),
         "Nome não pode conter caracteres de controle!"},
        {"NOME", QStringLiteral("JOSE\rSILVA"), "Nome não pode conter caracteres de controle!"},
        {"NOME", QStringLiteral("JOSE SILVA\n"), "Nome não pode conter caracteres de controle!"},
        {"NOME", QStringLiteral("JOSE\tSILVA"), "Nome não pode conter caracteres de controle!"},
        {"NOME", QStringLiteral("\x1b[1mJOSE"), "Nome não pode conter caracteres de controle!"},
        {"ENDERECO",
         QStringLiteral("RUA\x1b"
                        "E"),
         "ENDERECO não pode conter caracteres de controle!"},
    };
    for (const auto &c : casos) {
        ClienteModelo m = novo();
        m.valores[QLatin1String(c.coluna)] = c.valor.isNull() ? db::Valor(db::Nulo) : db::Valor(c.valor);
        try {
            PGravaCliente(*cx, sessao, m);
            ADD_FAILURE() << "gravou " << c.coluna << " " << c.valor.toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.recusa)) << c.valor.toStdString();
        }
    }
    for (const QDate &data : {QDate(1, 1, 1), QDate(9999, 12, 31), QDate(1899, 12, 31), QDate(2100, 1, 1)}) {
        ClienteModelo m = novo();
        m.valores[QStringLiteral("DT_CADASTRO")] = data;
        try {
            PGravaCliente(*cx, sessao, m);
            ADD_FAILURE() << "gravou " << data.toString().toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("DT_CADASTRO: data inválida!"));
        }
    }
    ClienteModelo comContato = novo();
    comContato.contatos = {{.contato = QStringLiteral("ANA\x1b")}};
    EXPECT_THROW(PGravaCliente(*cx, sessao, comContato), shell::ErroNegocio);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTE")), 0);

    ClienteModelo m = novo();
    m.valores[QStringLiteral("OBSERVACAO")] =
        QStringLiteral("LINHA 1\r\nLINHA\x1b 2") + QChar(u'\0') + QChar(u'\a');
    const QString codigo = PGravaCliente(*cx, sessao, m);
    EXPECT_EQ(texto(QStringLiteral("SELECT OBSERVACAO AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"), codigo),
              QStringLiteral("LINHA 1\r\nLINHA 2"));

    // An alteration that leaves the name out keeps the stored one; one that sends it blank is refused.
    ClienteModelo a;
    a.modo = QStringLiteral("A");
    a.codCliente = codigo;
    a.valores[QStringLiteral("ENDERECO")] = QStringLiteral("RUA B");
    EXPECT_NO_THROW(PGravaCliente(*cx, sessao, a));
    a.valores[QStringLiteral("NOME")] = QStringLiteral("  ");
    EXPECT_THROW(PGravaCliente(*cx, sessao, a), shell::ErroNegocio);
    EXPECT_EQ(texto(QStringLiteral("SELECT NOME AS V FROM CLIENTE WHERE CODCLIENTE = :PCOD"), codigo),
              QStringLiteral("JOSE DA SILVA"));
}

// An amount past its column is refused naming the field before anything is written, whoever calls
// the save: NUMERIC(18,4) holds fourteen digits before the point (the engine would take 10^14 and
// fail past 10^15 in its own words), an INTEGER its 32 bits; the largest that fits is kept whole.
TEST_F(ClienteTest, ValoresForaDoCampoRecusadosAntesDeGravar)
{
    const struct
    {
        const char *coluna;
        db::Valor valor;
        const char *recusa;
    } casos[] = {
        {"LIMITECREDITO", D("100000000000000"),
         "Limite Crédito maior que o campo permite (99.999.999.999.999,9999)!"},
        {"LIMITECREDITO", D("1000000000000000"),
         "Limite Crédito maior que o campo permite (99.999.999.999.999,9999)!"},
        {"LIMITECREDITO", D("-1000000000000000"),
         "Limite Crédito maior que o campo permite (99.999.999.999.999,9999)!"},
        {"LIMITECREDITO", 1e300, "Limite Crédito maior que o campo permite (99.999.999.999.999,9999)!"},
        {"LIMITECREDITO", QStringLiteral("123456789012345678901234567890"),
         "Limite Crédito maior que o campo permite (99.999.999.999.999,9999)!"},
        {"LIMITE1", D("99999999999999999.5"), "Limite maior que o campo permite (99.999.999.999.999,9999)!"},
        {"PRAZOPROTESTO", std::int64_t(2147483648LL),
         "Prazo Protesto maior que o campo permite (2.147.483.647)!"},
    };
    for (const auto &c : casos) {
        ClienteModelo m = novo();
        m.valores[QLatin1String(c.coluna)] = c.valor;
        try {
            PGravaCliente(*cx, sessao, m);
            ADD_FAILURE() << "gravou " << c.coluna;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.recusa)) << c.coluna;
        }
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM CLIENTE")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) AS N FROM NCLIENTE")), 0);

    ClienteModelo m = novo();
    m.valores[QStringLiteral("LIMITECREDITO")] = D("99999999999999.9999");
    m.valores[QStringLiteral("PRAZOPROTESTO")] = std::int64_t(2147483647);
    const QString codigo = PGravaCliente(*cx, sessao, m);
    const db::Linha l = consulta(QStringLiteral("SELECT LIMITECREDITO, PRAZOPROTESTO FROM CLIENTE WHERE "
                                                "CODCLIENTE = :PCOD"),
                                 codigo)
                            .primeira();
    EXPECT_EQ(l.decimal(u"LIMITECREDITO"), D("99999999999999.9999"));
    EXPECT_EQ(l.inteiro(u"PRAZOPROTESTO"), 2147483647);

    ClienteModelo a;
    a.modo = QStringLiteral("A");
    a.codCliente = codigo;
    a.valores[QStringLiteral("LIMITECREDITO")] = D("-100000000000000");
    EXPECT_THROW(PGravaCliente(*cx, sessao, a), shell::ErroNegocio);
    EXPECT_EQ(consulta(QStringLiteral("SELECT LIMITECREDITO FROM CLIENTE WHERE CODCLIENTE = :PCOD"), codigo)
                  .primeira()
                  .decimal(u"LIMITECREDITO"),
              D("99999999999999.9999"));
}
