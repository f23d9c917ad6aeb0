#include "clients/Cliente.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "suppliers/Fornecedores.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/EsperaBloqueio.h"
#include "tests/support/TextosAvisos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <thread>

using namespace fornecedores;

namespace {

// Branch 01; state MG (and EX, registered but none of the 27) with city 00001; account 123;
// supplier type 001; client 00000001 with the CNPJ 11.222.333/0001-81.
class FornecedoresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql :
             {"UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')",
              "UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('EX')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')",
              "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00002', 'EX', 'EX')",
              "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) VALUES (123, '2101', 'FORN', "
              "'A')",
              "INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'INDUSTRIA')",
              "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ) VALUES ('00000001', 'CLI', "
              "'11222333000181', "
              "'J')"})
            cx->executar(QLatin1String(sql));
        sessao.CodEmpresaAtual = QStringLiteral("01");
    }

    FornecedorModelo valido(const char *cnpj = "11222333000181") const
    {
        FornecedorModelo f;
        f.valores = {{QStringLiteral("NOME"), QStringLiteral("FORNECEDOR A")},
                     {QStringLiteral("ENDERECO"), QStringLiteral("RUA A")},
                     {QStringLiteral("COMPLEMENTO"), QStringLiteral("SALA 1")},
                     {QStringLiteral("NUMERO"), QStringLiteral("10")},
                     {QStringLiteral("ESTADO"), QStringLiteral("MG")},
                     {QStringLiteral("CODCIDADE"), QStringLiteral("1")},
                     {QStringLiteral("PESSOA_FJ"), QStringLiteral("J")},
                     {QStringLiteral("CGCCPF"), QString::fromLatin1(cnpj)},
                     {QStringLiteral("INSCEST"), QStringLiteral("ISENTO")},
                     {QStringLiteral("CTCTBRED"), QStringLiteral("123")}};
        return f;
    }

    QString grava(FornecedorModelo f, const QString &modo = QStringLiteral("I"))
    {
        const shell::Recusa v = FValidaFornecedor(*cx, p, f, modo == u"I");
        EXPECT_TRUE(v.aceita()) << v.texto.toStdString();
        const QString codigo = PGravaFornecedor(*cx, sessao, p, f, modo);
        avisos = f.avisos;
        return codigo;
    }

    int linhas(const char *tabela, const QString &codigo)
    {
        return int(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE CODFORNEC = :P")
                                     .arg(QLatin1String(tabela)),
                                 {{QStringLiteral("P"), codigo}})
                       .primeira()
                       .inteiro(u"N"));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    std::vector<shell::Aviso> avisos; // of the last save through grava()
    ParametrosFornecedor p;
    shell::MensageiroGravador mensagens;
};

TEST_F(FornecedoresTest, CodigosSequenciais)
{
    EXPECT_EQ(FProximoCodigoFornecedor(*cx, p, QStringLiteral("01")), QStringLiteral("000001"));
    cx->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000041', 'X')"));
    EXPECT_EQ(FProximoCodigoFornecedor(*cx, p, QStringLiteral("01")), QStringLiteral("000042"));
    EXPECT_EQ(grava(valido()), QStringLiteral("000042"));
    cx->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('ABC', 'Y')"));
    EXPECT_EQ(FProximoCodigoFornecedor(*cx, p, QStringLiteral("01")),
              QStringLiteral("000001")); // not a number
}

TEST_F(FornecedoresTest, CodigosPorFilial)
{
    p.codFornecEmp = QStringLiteral("S");
    cx->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('010026', 'X')"));
    EXPECT_EQ(grava(valido()), QStringLiteral("010027"));
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODFORNEC FROM NFORNECE WHERE CODEMPRESA = '01'"))
                  .primeira()
                  .inteiro(u"CODFORNEC"),
              27);
    cx->executar(QStringLiteral("UPDATE NFORNECE SET CODFORNEC = 30"));
    EXPECT_EQ(FProximoCodigoFornecedor(*cx, p, QStringLiteral("01")), QStringLiteral("010031"));
    cx->executar(QStringLiteral("UPDATE NFORNECE SET CODFORNEC = 20"));
    EXPECT_EQ(FProximoCodigoFornecedor(*cx, p, QStringLiteral("01")), QStringLiteral("010028"));
}

// The last code of the numbering is given once; the next save is refused and leaves the counter.
TEST_F(FornecedoresTest, CodigosAteOLimite)
{
    const struct
    {
        const char *numeracao;
        const char *existente;
        std::optional<int> contador; // NFORNECE of branch 01
        const char *codigo;          // none: refused with `recusa`
        const char *recusa;
    } casos[] = {
        {"S", "019998", {}, "019999", nullptr},
        {"S", "019999", {}, nullptr, " na filial 01: o código 019999 já foi usado."},
        {"S", "010005", 9999, nullptr, " na filial 01: o código 019999 já foi usado."},
        {"", "999998", {}, "999999", nullptr},
        {"", "999999", {}, nullptr, ": o código 999999 já foi usado."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.numeracao) + " " + c.existente);
        cx->executarDireto(QStringLiteral("DELETE FROM COMPFORNECE"));
        cx->executarDireto(QStringLiteral("DELETE FROM FORNECE"));
        cx->executarDireto(QStringLiteral("DELETE FROM NFORNECE"));
        cx->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES (:P, 'X')"),
                     {{QStringLiteral("P"), QString::fromLatin1(c.existente)}});
        if (c.contador)
            cx->executar(QStringLiteral("INSERT INTO NFORNECE (CODEMPRESA, CODFORNEC) VALUES ('01', :P)"),
                         {{QStringLiteral("P"), std::int64_t(*c.contador)}});
        p.codFornecEmp = QString::fromLatin1(c.numeracao);
        FornecedorModelo f = valido();
        ASSERT_TRUE(FValidaFornecedor(*cx, p, f, true).aceita());
        if (c.codigo) {
            EXPECT_EQ(PGravaFornecedor(*cx, sessao, p, f, QStringLiteral("I")),
                      QString::fromLatin1(c.codigo));
            continue;
        }
        try {
            PGravaFornecedor(*cx, sessao, p, f, QStringLiteral("I"));
            ADD_FAILURE() << "gravou " << f.codFornec.toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(),
                      S("Atenção: Ocorreu um erro ao fazer a inclusão do fornecedor : \rNão há mais "
                        "códigos de fornecedor livres") +
                          QString::fromUtf8(c.recusa));
        }
        EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM FORNECE")).primeira().inteiro(u"N"),
                  1);
        const db::Resultado n = cx->consultar(QStringLiteral("SELECT CODFORNEC FROM NFORNECE"));
        EXPECT_EQ(n.vazio() ? std::optional<int>()
                            : std::optional<int>(int(n.primeira().inteiro(u"CODFORNEC"))),
                  c.contador);
    }
}

TEST_F(FornecedoresTest, CodigoDigitado)
{
    cx->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000012', 'X')"));
    const std::vector<std::tuple<QString, bool, QString, QString>> casos{
        {QStringLiteral("12"), true, S("Código já cadastrado!"), QStringLiteral("000012")},
        {QStringLiteral("13"), true, QString(), QStringLiteral("000013")},
        {QStringLiteral("12"), false, QString(), QStringLiteral("000012")},
        {QStringLiteral("13"), false, S("Fornecedor não cadastrado!"), QStringLiteral("000013")},
        {QStringLiteral("12A"), true, S("Código inválido (caracteres não numéricos)!"),
         QStringLiteral("12A")},
        {QString(), true, S("Código inválido (caracteres não numéricos)!"), QString()},
    };
    for (const auto &[digitado, inclusao, erro, codigo] : casos) {
        QString c = digitado;
        EXPECT_EQ(FValidaCodigoFornecedor(*cx, c, inclusao), erro) << digitado.toStdString();
        EXPECT_EQ(c, codigo);
    }
}

TEST_F(FornecedoresTest, RecusasDeOk)
{
    const std::vector<std::tuple<const char *, QString, QString>> casos{
        {"NOME", QString(), S("O nome do fornecedor não pode ficar em branco!")},
        {"CODTIPO", QStringLiteral("9"), S("Tipo de fornecedor inválido!")},
        {"ENDERECO", QString(), S("O endereço não pode ficar em branco!")},
        {"COMPLEMENTO", QString(), S("O complemento não pode ficar em branco!")},
        {"NUMERO", QString(), S("O número não pode ficar em branco!")},
        {"ESTADO", QStringLiteral("XX"), S("O estado não está cadastrado!")},
        {"CODCIDADE", QStringLiteral("2"), S("Código da cidade não cadastrado!")}, // a city of another state
        {"PESSOA_FJ", QStringLiteral("X"), S("Tipo de pessoa inválido!")},
        {"CGCCPF", QStringLiteral("1122233300018"), S("CNPJ/CPF incompleto!")},
        {"CTCTBRED", QString(), S("Conta contábil não pode ficar em branco!")},
        {"CTCTBRED", QStringLiteral("12x"), S("Conta inválida (caracteres não numéricos)!")},
        {"CTCTBRED", QStringLiteral("999"), S("Conta não cadastrada!")},
        {"CODCLIENTE", QStringLiteral("9"), S("Cliente não cadastrado!")},
        {"CONTACX", QStringLiteral("11.11.111"), S("Conta caixa inválida!")},
        {"TIPOFORNECE", QStringLiteral("8"),
         S("O \"tipo de fornecedor\" não pode ser maior que \"7\" e nem menor que "
           "\"0\". Favor verificar.")},
        {"TIPOFORNECE", QStringLiteral("A"),
         S("O \"tipo de fornecedor\" não pode ser maior que \"7\" e nem menor que "
           "\"0\". Favor verificar.")},
    };
    for (const auto &[campo, valor, recusa] : casos) {
        FornecedorModelo f = valido();
        f.valores[QLatin1String(campo)] = valor;
        const shell::Recusa v = FValidaFornecedor(*cx, p, f, true);
        EXPECT_EQ(v.texto, recusa) << campo << " = " << valor.toStdString();
        // The supplier form shows it in an "Alerta" warning box, the company class as information.
        const bool classe = QLatin1String(campo) == u"TIPOFORNECE";
        EXPECT_EQ(v.tipo, classe ? shell::TipoMensagem::Informacao : shell::TipoMensagem::Aviso) << campo;
        EXPECT_EQ(v.titulo, classe ? S("Informação") : S("Alerta")) << campo;
        // Left with Enter, the field's own check refuses it the same while the fields before it are
        // still empty (the city's reads the state; the client is looked up by its own search).
        if (QLatin1String(campo) == u"CODCLIENTE")
            continue;
        FornecedorModelo so;
        so.valores[QLatin1String(campo)] = valor;
        for (const char *lido : {"ESTADO", "PESSOA_FJ"})
            so.valores[QLatin1String(lido)] = f.valores.at(QLatin1String(lido));
        EXPECT_EQ(FValidaCampoFornecedor(*cx, p, so, true, QLatin1String(campo)).texto, recusa)
            << campo << " alone";
    }
    // Accepted alone, a code comes back padded; a field's check says nothing of the others.
    for (const auto &[campo, valor, corrigido] : std::vector<std::tuple<const char *, QString, QString>>{
             {"CODTIPO", QStringLiteral("1"), S("001")},
             {"CODCIDADE", QStringLiteral("1"), S("00001")},
             {"NOME", S("A"), S("A")}}) {
        FornecedorModelo so;
        so.valores = {{QLatin1String(campo), valor}, {QStringLiteral("ESTADO"), QStringLiteral("MG")}};
        const shell::Recusa v = FValidaCampoFornecedor(*cx, p, so, true, QLatin1String(campo));
        EXPECT_TRUE(v.aceita()) << campo << ": " << v.texto.toStdString();
        EXPECT_EQ(so.texto(campo), corrigido) << campo;
    }
}

// A linked client of another CNPJ/CPF is refused with the question until the clerk agreed; agreed,
// the client is linked and the checks after it still run (a No once saved the supplier unchecked).
TEST_F(FornecedoresTest, ClienteDeOutroDocumentoSoComConcordancia)
{
    FornecedorModelo f = valido("11444777000161");
    f.valores[QStringLiteral("CODCLIENTE")] = QStringLiteral("1");
    shell::Recusa v = FValidaFornecedor(*cx, p, f, true);
    EXPECT_EQ(v.texto,
              S("CNPJ/CPF do cliente difere do CNPJ/CPF do fornecedor.\rDeseja usá-lo mesmo assim?"));
    EXPECT_EQ(v.campo, QStringLiteral("CODCLIENTE"));
    EXPECT_FALSE(v.aceita());

    f.valores[QStringLiteral("CONTACX")] = QStringLiteral("9.999.999");
    v = FValidaFornecedor(*cx, p, f, true, ClienteOutroDocumento::Aceito);
    EXPECT_EQ(v.texto, S("Conta caixa inválida!"));
    f.valores.erase(QStringLiteral("CONTACX"));
    v = FValidaFornecedor(*cx, p, f, true, ClienteOutroDocumento::Aceito);
    EXPECT_TRUE(v.aceita()) << v.texto.toStdString();
    EXPECT_EQ(f.texto("CODCLIENTE"), QStringLiteral("00000001"));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

TEST_F(FornecedoresTest, DocumentoEInscricao)
{
    grava(valido()); // 000001 holds the CNPJ
    struct Caso
    {
        QString bloqueia;
        const char *pessoa, *documento;
        QString recusa;
        QStringList avisos;
    };
    const std::vector<Caso> casos{
        {QString(), "J", "11222333000181", S("CNPJ já informado!"), {}},
        {QStringLiteral("0"), "J", "11222333000181", S("CNPJ já informado!"), {}},
        {QStringLiteral("1"), "J", "11222333000181", QString(), {S("CNPJ já informado!")}},
        {QStringLiteral("2"), "J", "11222333000181", S("CNPJ já informado!"), {}},
        {QStringLiteral("3"), "J", "11222333000181", QString(), {}},
    };
    for (const Caso &c : casos) {
        p.bloqueiaCpfCgc = c.bloqueia;
        FornecedorModelo f = valido(c.documento);
        const shell::Recusa v = FValidaFornecedor(*cx, p, f, true);
        EXPECT_EQ(v.texto, c.recusa) << c.bloqueia.toStdString();
        EXPECT_EQ(teste::textosAvisos(v.avisos), c.avisos) << c.bloqueia.toStdString();
        for (const shell::Aviso &a : v.avisos)
            EXPECT_EQ(a.titulo, S("Alerta")) << a.texto.toStdString();
    }
    // An individual repeated: its own word.
    p.bloqueiaCpfCgc.clear();
    FornecedorModelo cpf = valido("52998224725");
    cpf.valores[QStringLiteral("PESSOA_FJ")] = QString();
    grava(cpf);
    FornecedorModelo outro = valido("52998224725");
    outro.valores[QStringLiteral("PESSOA_FJ")] = QString(); // 11 digits choose "F"
    EXPECT_EQ(FValidaFornecedor(*cx, p, outro, true).texto, S("CPF já informado!"));
    // Its own document in an alteration is no duplicate.
    FornecedorModelo proprio = valido();
    proprio.codFornec = QStringLiteral("000001");
    EXPECT_TRUE(FValidaFornecedor(*cx, p, proprio, false).aceita());

    // An empty document is a warning unless refused by the setting.
    FornecedorModelo sem = valido("");
    EXPECT_EQ(teste::textosAvisos(FValidaFornecedor(*cx, p, sem, true).avisos),
              QStringList{S("Atenção: CNPJ/CPF não pode ficar em branco!")});
    p.bloqCgcInv = true;
    EXPECT_EQ(FValidaFornecedor(*cx, p, sem, true).texto, S("CNPJ/CPF não pode ficar em branco!"));
    p.bloqCgcInv = false;

    // A registered state outside the 27 refuses a typed inscription.
    FornecedorModelo ex = valido("11444777000161");
    ex.valores[QStringLiteral("ESTADO")] = QStringLiteral("EX");
    ex.valores[QStringLiteral("CODCIDADE")] = QStringLiteral("00002");
    ex.valores[QStringLiteral("INSCEST")] = QStringLiteral("123");
    EXPECT_EQ(FValidaFornecedor(*cx, p, ex, true).texto, S("Estado inválido favor verificar."));
    ex.valores[QStringLiteral("INSCEST")] = QStringLiteral("ISENTO");
    EXPECT_TRUE(FValidaFornecedor(*cx, p, ex, true).aceita());
}

TEST_F(FornecedoresTest, InclusaoGravaTudoNumaTransacao)
{
    sessao.UsarIntegracao = true;
    p.usaLog = true;
    FornecedorModelo f = valido();
    f.valores[QStringLiteral("CODCLIENTE")] = QStringLiteral("1");
    f.contatos = {{QStringLiteral("ana"), QStringLiteral("3333")}, {QString()}, {QStringLiteral("BIA")}};
    cx->executar(QStringLiteral("INSERT INTO CADLINHA (CODLINHA, DESCRICAO) VALUES (7, 'TINTAS')"));
    f.linhas = {7};
    const QString codigo = grava(f);
    EXPECT_EQ(codigo, QStringLiteral("000001"));
    EXPECT_EQ(linhas("FORNECE", codigo), 1);
    EXPECT_EQ(linhas("COMPFORNECE", codigo), 1); // the current branch's account alone
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODEMPRESA, CONTAREDU FROM COMPFORNECE"))
                  .primeira()
                  .texto(u"CODEMPRESA"),
              QStringLiteral("01"));
    EXPECT_EQ(linhas("FORNECCONTATOS", codigo), 2); // the row without a name is dropped
    EXPECT_EQ(linhas("LINHASFORNEC", codigo), 1);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000001'"))
                  .primeira()
                  .texto(u"CODFORNEC"),
              codigo);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MVINTEG WHERE CHAVE = '000001;'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COUNT(*) AS N FROM MOVLOG WHERE CHAVE = '000001'"))
                  .primeira()
                  .inteiro(u"N"),
              1);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].texto, S("O código do fornecedor FORNECEDOR A é '000001'."));
    EXPECT_TRUE(mensagens.textos().isEmpty()) << mensagens.textos().join(u'|').toStdString();
}

TEST_F(FornecedoresTest, ContatoRepetidoDesfazTudo)
{
    FornecedorModelo f = valido();
    f.valores[QStringLiteral("CODCLIENTE")] = QStringLiteral("00000001");
    f.contatos = {{QStringLiteral("ANA")}, {QStringLiteral("ana")}};
    try {
        PGravaFornecedor(*cx, sessao, p, f, QStringLiteral("I"));
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(
            e.texto().startsWith(S("Atenção: Ocorreu um erro ao fazer a inclusão do fornecedor : \r")));
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM FORNECE")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM COMPFORNECE")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM CLIENTE WHERE CODFORNEC IS NOT NULL")).vazio());
    // What was typed is kept for another try.
    EXPECT_EQ(f.texto("NOME"), QStringLiteral("FORNECEDOR A"));
    EXPECT_EQ(f.contatos.size(), 2u);
}

TEST_F(FornecedoresTest, AlteracaoRegravaSatelitesEApontaOCliente)
{
    FornecedorModelo f = valido();
    f.contatos = {{QStringLiteral("ANA")}, {QStringLiteral("BIA")}};
    f.codFornec = grava(f);
    f.contas = std::vector<ContaFilialFornecedor>{{QStringLiteral("01 - MATRIZ"), QStringLiteral("123")},
                                                  {QStringLiteral("02"), QString()}};
    f.contatos = {{QStringLiteral("BIA")}};
    f.valores[QStringLiteral("CODCLIENTE")] = QStringLiteral("00000001");
    grava(f, QStringLiteral("A"));
    EXPECT_EQ(linhas("COMPFORNECE", f.codFornec), 1); // the emptied branch loses its row
    EXPECT_EQ(linhas("FORNECCONTATOS", f.codFornec), 1);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000001'"))
                  .primeira()
                  .texto(u"CODFORNEC"),
              f.codFornec);
    const std::optional<FornecedorModelo> lido = FCarregaFornecedor(*cx, f.codFornec);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->texto("CODCLIENTE"), QStringLiteral("00000001"));
    EXPECT_EQ(lido->contatos.size(), 1u);
}

TEST_F(FornecedoresTest, DescricaoDaContaDaFilial)
{
    const QString marcas(25, QLatin1Char('?'));
    const std::pair<const char *, QString> casos[] = {{"123", QStringLiteral("FORN")},
                                                      {" 123 ", QStringLiteral("FORN")},
                                                      {"999", marcas},
                                                      {"12A", marcas},
                                                      {"", QString()},
                                                      {"  ", QString()}};
    for (const auto &[conta, esperado] : casos)
        EXPECT_EQ(FDescricaoContaFilial(*cx, QLatin1String(conta)), esperado) << conta;
}

TEST_F(FornecedoresTest, ExclusaoLevaSatelitesOuDesativa)
{
    FornecedorModelo f = valido();
    f.contatos = {{QStringLiteral("ANA")}};
    cx->executar(QStringLiteral("INSERT INTO CADLINHA (CODLINHA, DESCRICAO) VALUES (7, 'TINTAS')"));
    f.linhas = {7};
    const QString a = grava(f);
    EXPECT_FALSE(FTemMovimento(*cx, a));
    PExcluiFornecedor(*cx, sessao, p, a);
    for (const char *t : {"FORNECE", "COMPFORNECE", "FORNECCONTATOS", "LINHASFORNEC"})
        EXPECT_EQ(linhas(t, a), 0) << t;

    const QString b = grava(valido());
    cx->executar(
        QStringLiteral("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV) "
                       "VALUES ('01', 'DP', '1', :P, '1', 'P')"),
        {{QStringLiteral("P"), b}});
    EXPECT_TRUE(FTemMovimento(*cx, b));
    PDesativaFornecedor(*cx, sessao, p, b);
    EXPECT_EQ(FCarregaFornecedor(*cx, b)->texto("ATIVO"), QStringLiteral("N"));
}

// A client that names the supplier as its own would point to whatever supplier comes next under the
// code: the deletion is refused while one does, and a client cannot be linked to a supplier once
// it is gone.
TEST_F(FornecedoresTest, ExclusaoRecusadaComClienteLigado)
{
    const QString a = grava(valido());
    const auto liga = [&](const QString &codFornec) {
        cx->executar(QStringLiteral("UPDATE CLIENTE SET CODFORNEC = :P WHERE CODCLIENTE = '00000001'"),
                     {{QStringLiteral("P"), codFornec}});
    };
    liga(a);
    try {
        PExcluiFornecedor(*cx, sessao, p, a);
        ADD_FAILURE() << "excluído";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("O fornecedor não pode ser excluído, pois está ligado ao cliente 00000001 - "
                               "CLI.\rDesfaça a ligação no cadastro do cliente antes de excluí-lo."));
    }
    EXPECT_EQ(linhas("FORNECE", a), 1);
    EXPECT_EQ(linhas("COMPFORNECE", a), 1);

    liga(QString());
    PExcluiFornecedor(*cx, sessao, p, a);
    EXPECT_EQ(linhas("FORNECE", a), 0);
    clientes::ClienteModelo cliente;
    cliente.modo = QStringLiteral("A");
    cliente.codCliente = QStringLiteral("00000001");
    cliente.valores[QStringLiteral("CODFORNEC")] = a;
    try {
        clientes::PGravaCliente(*cx, sessao, cliente);
        ADD_FAILURE() << "ligado";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().endsWith(S("Fornecedor inválido."))) << e.texto().toStdString();
    }
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000001'"))
                  .primeira()
                  .texto(u"CODFORNEC"),
              QString());
}

// Another workstation's client save linking the supplier, still open when the deletion starts: the
// deletion waits for it and, run again as the register runs it, refuses.
TEST_F(FornecedoresTest, ExclusaoEsperaClienteQueOLigaEmOutraEstacao)
{
    const QString a = grava(valido());
    auto outra = banco.conectar();
    db::Transacao gravacao(*outra);
    clientes::ClienteModelo cliente;
    cliente.modo = QStringLiteral("A");
    cliente.codCliente = QStringLiteral("00000001");
    cliente.valores[QStringLiteral("CODFORNEC")] = a;
    clientes::PGravaCliente(*outra, sessao, cliente);
    std::thread confirma([&] {
        EXPECT_TRUE(teste::FOutraConexaoEspera(banco, QStringLiteral("UPDATE FORNECE SET CODFORNEC")));
        gravacao.confirmar();
    });
    try {
        shell::PExecutaUnidade(*cx, [&] { PExcluiFornecedor(*cx, sessao, p, a); });
        ADD_FAILURE() << "excluído";
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(S("O fornecedor não pode ser excluído"))) << e.texto().toStdString();
    }
    confirma.join();
    EXPECT_EQ(linhas("FORNECE", a), 1);
}

TEST_F(FornecedoresTest, VizinhosPulamCodigosComF)
{
    for (const char *sql : {"INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'C')",
                            "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'A')",
                            "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('F00003', 'B')",
                            "INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000004', 'B')"})
        cx->executar(QLatin1String(sql));
    QString m;
    EXPECT_EQ(FFornecedorVizinho(*cx, QStringLiteral("000001"), false, false, m), QString());
    EXPECT_EQ(m, S("Fornecedor anterior não encontrado!!!"));
    EXPECT_EQ(FFornecedorVizinho(*cx, QStringLiteral("000002"), true, false, m), QStringLiteral("000004"));
    EXPECT_EQ(FFornecedorVizinho(*cx, QStringLiteral("000004"), true, false, m), QString());
    EXPECT_EQ(m, S("Próximo fornecedor não encontrado!!!"));
    // By name: A (000002), B (000004), C (000001).
    EXPECT_EQ(FFornecedorVizinho(*cx, QStringLiteral("000002"), true, true, m), QStringLiteral("000004"));
    EXPECT_EQ(FFornecedorVizinho(*cx, QStringLiteral("000001"), false, true, m), QStringLiteral("000004"));
}

TEST_F(FornecedoresTest, ChavesDePesquisa)
{
    FornecedorModelo f = valido();
    f.valores[QStringLiteral("NOMEFANTASIA")] = QStringLiteral("loja a");
    const QString codigo = grava(f);
    QString m;
    EXPECT_EQ(FLocalizaPorDocumento(*cx, QStringLiteral("11.222.333/0001-81"), m), codigo);
    EXPECT_EQ(FLocalizaPorDocumento(*cx, QStringLiteral("11444777000161"), m), QString());
    EXPECT_EQ(m, S("Fornecedor não cadastrado!"));
    EXPECT_EQ(FLocalizaPorDocumento(*cx, QString(), m), QString());
    EXPECT_EQ(m, S("CNPJ/CPF não pode ficar em branco!"));
    EXPECT_EQ(FLocalizaPorFantasia(*cx, QStringLiteral("LOJA A"), m), codigo);
    EXPECT_EQ(FLocalizaPorFantasia(*cx, QStringLiteral("LOJA"), m), QString()); // the exact trade name only
    EXPECT_EQ(m, S("Fornecedor não cadastrado com este nome fantasia!"));
    EXPECT_EQ(FLocalizaPorFantasia(*cx, QStringLiteral("' OR 1=1 --"), m), QString());
}

TEST_F(FornecedoresTest, ImportacaoDeCliente)
{
    QString m;
    EXPECT_EQ(FValidaClienteImportacao(*cx, QStringLiteral("1"), m), QStringLiteral("00000001"));
    EXPECT_EQ(FValidaClienteImportacao(*cx, QStringLiteral("5"), m), QString());
    EXPECT_EQ(m, S("Cliente não cadastrado !"));
    cx->executar(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000002', 'SEM TIPO', "
                       "'11222333000181')"));
    const auto v = FImportaCliente(*cx, QStringLiteral("00000002"));
    EXPECT_EQ(db::paraTexto(v.at(QStringLiteral("PESSOA_FJ"))), QStringLiteral("J")); // no type: a company
    EXPECT_EQ(db::paraTexto(v.at(QStringLiteral("CGCCPF"))), QStringLiteral("11222333000181"));
    EXPECT_EQ(db::paraTexto(v.at(QStringLiteral("CODCLIENTE"))), QStringLiteral("00000002"));
}

TEST_F(FornecedoresTest, Historico)
{
    const ResumoHistorico vazio = FResumoHistorico({});
    EXPECT_FALSE(vazio.primeiro);
    EXPECT_EQ(vazio.media, D("0"));
    const ResumoHistorico r = FResumoHistorico({{QDate(2024, 1, 1), QStringLiteral("1"), D("0")},
                                                {QDate(2024, 2, 1), QStringLiteral("2"), D("50")},
                                                {QDate(2024, 3, 1), QStringLiteral("3"), D("50")},
                                                {QDate(2024, 4, 1), QStringLiteral("4"), D("10")}});
    EXPECT_EQ(r.maior->numero, QStringLiteral("2")); // the earlier of equal largest
    EXPECT_EQ(r.primeiro->numero, QStringLiteral("1"));
    EXPECT_EQ(r.ultimo->numero, QStringLiteral("4"));
    EXPECT_EQ(r.total, D("110"));
    EXPECT_EQ(r.media, D("27.50"));

    const QString codigo = grava(valido());
    for (const char *sql :
         {"INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, VALORDESC, "
          "VALORPAGO, SITUACAO) VALUES ('01', 'DP', '1', :P, 100, 10, 20, '1')",
          "INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, SITUACAO) "
          "VALUES ('01', 'DP', '2', :P, 50, '2')"})
        cx->executar(QLatin1String(sql), {{QStringLiteral("P"), codigo}});
    const std::vector<TituloAberto> abertos = FTitulosAbertos(*cx, codigo);
    ASSERT_EQ(abertos.size(), 1u); // the liquidated one is not listed
    EXPECT_EQ(abertos[0].valor, D("70"));
}

} // namespace

// The save keeps the form's rules for any caller: a blank name or a control character refused
// before anything is written, the remarks keeping only their line breaks.
TEST_F(FornecedoresTest, NomesETextosRecusadosAntesDeGravar)
{
    const struct
    {
        const char *coluna;
        QString valor;
        const char *recusa;
    } casos[] = {
        {"NOME", QStringLiteral("   "), "O nome do fornecedor não pode ficar em branco!"},
        {"NOME", QStringLiteral("FORN") + QChar(u'\0'), "Nome não pode conter caracteres de controle!"},
        {"NOME", QStringLiteral("FORN\r\nB"), "Nome não pode conter caracteres de controle!"},
        {"NOME", QStringLiteral("FORN\tB"), "Nome não pode conter caracteres de controle!"},
        {"NOME", QStringLiteral("\x1b[2JFORN"), "Nome não pode conter caracteres de controle!"},
        {"ENDERECO",
         QStringLiteral("RUA\x1b"
                        "E"),
         "ENDERECO não pode conter caracteres de controle!"},
    };
    for (const auto &c : casos) {
        FornecedorModelo f = valido();
        f.valores[QLatin1String(c.coluna)] = c.valor;
        try {
            PGravaFornecedor(*cx, sessao, p, f, QStringLiteral("I"));
            ADD_FAILURE() << "gravou " << c.valor.toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.recusa)) << c.valor.toStdString();
        }
    }
    FornecedorModelo comContato = valido();
    comContato.contatos = {{QStringLiteral("ANA\x1b")}};
    EXPECT_THROW(PGravaFornecedor(*cx, sessao, p, comContato, QStringLiteral("I")), shell::ErroNegocio);
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM FORNECE")).vazio());

    FornecedorModelo f = valido();
    f.valores[QStringLiteral("OBSERVACAO")] = QStringLiteral("A\r\nB\x1b") + QChar(u'\0');
    const QString codigo = grava(f);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT OBSERVACAO FROM FORNECE WHERE CODFORNEC = :P"),
                            {{QStringLiteral("P"), codigo}})
                  .primeira()
                  .texto(u"OBSERVACAO"),
              QStringLiteral("A\r\nB"));
}

// The commission is held to its column before anything is written, named by the form's caption;
// left unwritten (the commission setting off) it is not looked at.
TEST_F(FornecedoresTest, ComissaoForaDoCampoRecusadaAntesDeGravar)
{
    p.comissao = true;
    for (const db::Valor &valor : {db::Valor(D("100000000000000")), db::Valor(D("-1000000000000000")),
                                   db::Valor(QStringLiteral("1000000000000000,5")), db::Valor(1e19)}) {
        FornecedorModelo f = valido();
        f.valores[QStringLiteral("COMISSAO")] = valor;
        try {
            PGravaFornecedor(*cx, sessao, p, f, QStringLiteral("I"));
            ADD_FAILURE() << "gravou " << db::paraTexto(valor).toStdString();
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Comissão % maior que o campo permite (99.999.999.999.999,9999)!"));
        }
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM FORNECE")).vazio());

    FornecedorModelo f = valido();
    f.valores[QStringLiteral("COMISSAO")] = D("99999999999999.9999");
    const QString codigo = grava(f);
    EXPECT_EQ(cx->consultar(QStringLiteral("SELECT COMISSAO FROM FORNECE WHERE CODFORNEC = :P"),
                            {{QStringLiteral("P"), codigo}})
                  .primeira()
                  .decimal(u"COMISSAO"),
              D("99999999999999.9999"));

    cx->executar(QStringLiteral("DELETE FROM FORNECE"));
    p.comissao = false;
    FornecedorModelo semComissao = valido();
    semComissao.valores[QStringLiteral("COMISSAO")] = D("100000000000000");
    EXPECT_FALSE(grava(semComissao).isEmpty());
}
