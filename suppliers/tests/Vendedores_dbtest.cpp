#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "suppliers/Vendedores.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/TextosAvisos.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

using namespace fornecedores;
using shell::RegistroCadastro;

namespace {

// State MG with city 00001, routes 00001 and 00002, a supplier 000001; sellers are added by the
// cases through the one save.
class VendedoresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        cx->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')"));
        cx->executar(
            QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')"));
        cx->executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00001', 'CENTRO')"));
        cx->executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00002', 'NORTE')"));
        cx->executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'FORN')"));
    }

    RegistroCadastro valido(const char *cpf = "52998224725") const
    {
        return {{QStringLiteral("CODVENDEDOR"), db::Nulo},
                {QStringLiteral("NOME"), QStringLiteral("JOAO")},
                {QStringLiteral("CGCCPF"), QString::fromLatin1(cpf)},
                {QStringLiteral("ESTADO"), QStringLiteral("MG")},
                {QStringLiteral("CODCIDADE"), QStringLiteral("00001")},
                {QStringLiteral("TIPOVENDEDOR"), QStringLiteral("V")},
                {QStringLiteral("HORAINI"), QString()},
                {QStringLiteral("HORAFIM"), QString()}};
    }

    // Checks and saves as Ok does, in one transaction.
    QString grava(RegistroCadastro r, const QString &modo = QStringLiteral("I"),
                  const std::optional<std::vector<ComissaoNivel>> &niveis = std::nullopt)
    {
        const shell::Recusa v = FValidaVendedor(*cx, p, r, modo == u"I");
        EXPECT_TRUE(v.aceita()) << v.texto.toStdString();
        shell::PIniciaTransacao(*cx);
        const QString codigo = PGravaVendedor(*cx, sessao, p, r, modo, niveis);
        shell::PConfirmaTransacao(*cx);
        return codigo;
    }

    QString coluna(const QString &codigo, const char *campo)
    {
        const db::Resultado r = cx->consultar(
            QStringLiteral("SELECT %1 AS V FROM VENDEND WHERE CODVENDEDOR = :P").arg(QLatin1String(campo)),
            {{QStringLiteral("P"), codigo}});
        return r.vazio() ? QStringLiteral("<sem linha>") : r.primeira().texto(u"V").trimmed();
    }

    // The document tables belong to later areas: a stand-in for each, or the columns read here.
    void tabelaDocumento(const QString &tabela, const QStringList &colunas)
    {
        const std::unique_ptr<db::Conexao> ddl = banco.conectar();
        if (!shell::FExisteTabela(*ddl, tabela))
            ddl->executarDireto(
                QStringLiteral("CREATE TABLE %1 (%2 VARCHAR(4))").arg(tabela, colunas.first()));
        for (const QString &c : colunas)
            if (!shell::FExisteCampo(*ddl, tabela, c))
                ddl->executarDireto(QStringLiteral("ALTER TABLE %1 ADD %2 VARCHAR(4)").arg(tabela, c));
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    shell::Sessao sessao;
    ParametrosVendedor p;
};

TEST_F(VendedoresTest, CodigosSaoOMaiorMaisUm)
{
    EXPECT_EQ(grava(valido()), QStringLiteral("0001"));
    EXPECT_EQ(grava(valido("11144477735")), QStringLiteral("0002"));
    cx->executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0009', 'NOVE')"));
    EXPECT_EQ(grava(valido("39053344705")), QStringLiteral("0010"));
}

struct CasoRecusa
{
    const char *campo;
    QString valor;
    QString recusa;
};

TEST_F(VendedoresTest, RecusasDeOk)
{
    grava(valido()); // 0001 holds the CPF 529.982.247-25
    cx->executar(QStringLiteral("UPDATE VENDEND SET CODBARRASVEND = '789' WHERE CODVENDEDOR = '0001'"));
    const std::vector<CasoRecusa> casos{
        {"CGCCPF", QString(), S("O CNPJ/CPF não pode ficar em branco!")},
        {"CGCCPF", QStringLiteral("5299822472"), S("CNPJ/CPF incompleto!")},
        {"CGCCPF", QStringLiteral("52998224726"), S("CPF Inválido!")},
        {"CGCCPF", QStringLiteral("11222333000180"), S("CGC Inválido!")},
        {"CGCCPF", QStringLiteral("529.982.247-25"), S("CPF/CNPJ já cadastrado!")},
        {"NOME", QStringLiteral(" "), S("O nome do vendedor não pode ficar em branco!")},
        {"ESTADO", QString(), S("O estado não pode ficar em branco!")},
        {"ESTADO", QStringLiteral("XX"), S("O estado não está cadastrado!")},
        {"HORAINI", QStringLiteral("25:00:00"), S("Horário de inínio de almoço inválido!")},
        {"HORAFIM", QStringLiteral("12:61"), S("Horário do fim de almoço inválido!")},
        {"CODBARRASVEND", QStringLiteral("789"), S("Código de barras já cadastrado.")},
        {"CODSUPERVISOR", QStringLiteral("0001"), S("Supervisor não cadastrado!")}, // a "V" is no supervisor
        {"TIPOVENDEDOR", QStringLiteral("R"), S("Tipo de vendedor inválido!")},     // network mode is off
    };
    for (const CasoRecusa &c : casos) {
        RegistroCadastro r = valido("11144477735");
        r[QLatin1String(c.campo)] = c.valor;
        const shell::Recusa v = FValidaVendedor(*cx, p, r, true);
        EXPECT_EQ(v.texto, c.recusa) << c.campo << " = " << c.valor.toStdString();
        EXPECT_EQ(v.campo, QLatin1String(c.campo));
        // The register form shows it in an "Informação" box.
        EXPECT_EQ(v.tipo, shell::TipoMensagem::Informacao) << c.campo;
        EXPECT_EQ(v.titulo, S("Informação")) << c.campo;
    }
}

TEST_F(VendedoresTest, DocumentoRepetidoPassaComAvisoSoComBloqueioUm)
{
    grava(valido());
    const std::vector<std::pair<QString, bool>> casos{{QString(), false},
                                                      {QStringLiteral("0"), false},
                                                      {QStringLiteral("1"), true},
                                                      {QStringLiteral("2"), false}};
    for (const auto &[bloqueia, aceita] : casos) {
        p.bloqueiaCpfCgc = bloqueia;
        RegistroCadastro r = valido();
        const shell::Recusa v = FValidaVendedor(*cx, p, r, true);
        EXPECT_EQ(v.aceita(), aceita) << bloqueia.toStdString();
        if (aceita) {
            EXPECT_EQ(teste::textosAvisos(v.avisos), QStringList{S("CPF/CNPJ já cadastrado!")});
        }
    }
    // On alteration the seller's own unchanged number is not compared.
    p.bloqueiaCpfCgc.clear();
    RegistroCadastro proprio = valido();
    proprio[QStringLiteral("CODVENDEDOR")] = QStringLiteral("0001");
    EXPECT_TRUE(FValidaVendedor(*cx, p, proprio, false).aceita());
}

TEST_F(VendedoresTest, HorasDoAlmocoGuardadasComSeisDigitos)
{
    const std::vector<std::pair<QString, std::optional<QString>>> casos{
        {QString(), QStringLiteral("000000")},
        {QStringLiteral("  :  :  "), QStringLiteral("000000")},
        {QStringLiteral("12:3"), QStringLiteral("123000")},
        {QStringLiteral("12:3_:__"), QStringLiteral("123000")},
        {QStringLiteral("08:15:30"), QStringLiteral("081530")},
        {QStringLiteral("1230"), QStringLiteral("123000")},
        {QStringLiteral("24:00"), std::nullopt},
        {QStringLiteral("ab:cd"), std::nullopt},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(FNormalizaHora(texto), esperado) << texto.toStdString();
    RegistroCadastro r = valido();
    r[QStringLiteral("HORAINI")] = QStringLiteral("12:3");
    const QString codigo = grava(r);
    EXPECT_EQ(coluna(codigo, "HORAINI"), QStringLiteral("123000"));
    EXPECT_EQ(coluna(codigo, "HORAFIM"), QStringLiteral("000000"));
}

TEST_F(VendedoresTest, RedeDoSupervisor)
{
    p.redeMarketing = true;
    cx->executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, CODSUPERVISOR) VALUES "
                                "('0001', 'A', 'S', '0002')"));
    cx->executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, CODSUPERVISOR) VALUES "
                                "('0002', 'B', 'S', '0001')"));
    cx->executar(
        QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR) VALUES ('0003', 'C', 'V')"));
    EXPECT_TRUE(FSupervisorForaDaRede(*cx, QStringLiteral("0003"), QStringLiteral("0001"))); // the cycle ends
    EXPECT_FALSE(FSupervisorForaDaRede(*cx, QStringLiteral("0002"), QStringLiteral("0001")));
    EXPECT_TRUE(FSupervisorForaDaRede(*cx, QStringLiteral("0003"), QString()));

    RegistroCadastro b = valido();
    b[QStringLiteral("CODVENDEDOR")] = QStringLiteral("0002");
    b[QStringLiteral("CODSUPERVISOR")] = QStringLiteral("0001");
    EXPECT_EQ(FValidaVendedor(*cx, p, b, false).texto,
              S("O supervisor selecionado não pode estar contido na rede deste vendedor!"));
    RegistroCadastro rede = valido();
    rede[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("R");
    EXPECT_EQ(FValidaVendedor(*cx, p, rede, true).texto, S("Fornecedor não pode ficar em branco!"));
    rede[QStringLiteral("CODFORNEC")] = QStringLiteral("000001");
    rede[QStringLiteral("COMISSAO")] = D("5");
    EXPECT_TRUE(FValidaVendedor(*cx, p, rede, true).aceita());
    EXPECT_EQ(db::paraDecimal(rede[QStringLiteral("COMISSAO")]), D("0")); // members earn by level
}

TEST_F(VendedoresTest, SenhasGuardadasComoDigitadasENuncaApagadasPorCampoVazio)
{
    p.farmaciaPopular = true;
    RegistroCadastro r = valido();
    r[QStringLiteral("SENHATRANSF")] = QStringLiteral("abc12");
    r[QStringLiteral("SENHAFARMPOP")] = QStringLiteral("Xy9");
    const QString codigo = grava(r);
    EXPECT_EQ(coluna(codigo, "SENHATRANSF"), QStringLiteral("abc12"));
    EXPECT_EQ(coluna(codigo, "SENHAFARMPOP"), QStringLiteral("Xy9"));

    // The form never shows them back: the alteration comes with both fields empty.
    r[QStringLiteral("CODVENDEDOR")] = codigo;
    r[QStringLiteral("SENHATRANSF")] = QString();
    r[QStringLiteral("SENHAFARMPOP")] = QString();
    r[QStringLiteral("NOME")] = QStringLiteral("JOAO ALTERADO");
    grava(r, QStringLiteral("A"));
    EXPECT_EQ(coluna(codigo, "SENHATRANSF"), QStringLiteral("abc12"));
    EXPECT_EQ(coluna(codigo, "SENHAFARMPOP"), QStringLiteral("Xy9"));

    // A collaborator needs one, and the stored one counts.
    r[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("C");
    EXPECT_TRUE(FValidaVendedor(*cx, p, r, false).aceita());
    RegistroCadastro novo = valido("11144477735");
    novo[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("C");
    EXPECT_EQ(FValidaVendedor(*cx, p, novo, true).texto, S("O campo Senha não pode ficar em branco!"));

    // An attendant keeps no transfer password.
    r[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("A");
    grava(r, QStringLiteral("A"));
    EXPECT_EQ(coluna(codigo, "SENHATRANSF"), QString());
}

TEST_F(VendedoresTest, ListaDePrecos)
{
    // Without the seller's prices: a new seller gets list 1, an altered one keeps its own.
    const QString codigo = grava(valido());
    EXPECT_EQ(coluna(codigo, "PRECOVENDEDOR"), QStringLiteral("1"));
    cx->executar(QStringLiteral("UPDATE VENDEND SET PRECOVENDEDOR = 4 WHERE CODVENDEDOR = :P"),
                 {{QStringLiteral("P"), codigo}});
    RegistroCadastro r = valido();
    r[QStringLiteral("CODVENDEDOR")] = codigo;
    r[QStringLiteral("PRECOVENDEDOR")] = std::int64_t(2);
    grava(r, QStringLiteral("A"));
    EXPECT_EQ(coluna(codigo, "PRECOVENDEDOR"), QStringLiteral("4"));

    p.usaPrecoVendedor = true;
    // A stored 4 is no choice: the list shows none and the save leaves it.
    r[QStringLiteral("PRECOVENDEDOR")] = db::Nulo;
    grava(r, QStringLiteral("A"));
    EXPECT_EQ(coluna(codigo, "PRECOVENDEDOR"), QStringLiteral("4"));
    // "Preço 4" is stored as 5.
    const int i = int(legendasPrecoVendedor().indexOf(S("Preço 4")));
    r[QStringLiteral("PRECOVENDEDOR")] = std::int64_t(codigosPrecoVendedor().at(i).toInt());
    grava(r, QStringLiteral("A"));
    EXPECT_EQ(coluna(codigo, "PRECOVENDEDOR"), QStringLiteral("5"));
}

TEST_F(VendedoresTest, NiveisDeComissaoGravadosComOVendedor)
{
    p.redeMarketing = true;
    RegistroCadastro r = valido();
    r[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("R");
    r[QStringLiteral("CODFORNEC")] = QStringLiteral("000001");
    const QString codigo =
        grava(r, QStringLiteral("I"),
              std::vector<ComissaoNivel>{{1, D("5"), D("0")}, {2, D("0"), D("10")}, {3, {}, {}}});
    EXPECT_EQ(FQuantidadeNiveis(*cx, codigo), 3);

    // Opened with two levels: only two rows, and the save keeps levels 1 and 2.
    r[QStringLiteral("CODVENDEDOR")] = codigo;
    const std::vector<ComissaoNivel> dois = FNiveisParaEdicao(*cx, codigo, 2);
    ASSERT_EQ(dois.size(), 2u);
    EXPECT_EQ(dois[1].percentual, D("10"));
    grava(r, QStringLiteral("A"), dois);
    const std::vector<ComissaoNivel> guardados = FCarregaComissoesNivel(*cx, codigo);
    ASSERT_EQ(guardados.size(), 2u);
    EXPECT_EQ(guardados[0].valor, D("5"));
    EXPECT_EQ(guardados[1].nivel, 2);

    // Saved without opening the levels: kept. Turned into a plain seller: gone.
    grava(r, QStringLiteral("A"));
    EXPECT_EQ(FCarregaComissoesNivel(*cx, codigo).size(), 2u);
    r[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("V");
    grava(r, QStringLiteral("A"));
    EXPECT_TRUE(FCarregaComissoesNivel(*cx, codigo).empty());
}

TEST_F(VendedoresTest, FalhaNaGravacaoDosNiveisDesfazOVendedor)
{
    p.redeMarketing = true;
    RegistroCadastro r = valido();
    r[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("R");
    r[QStringLiteral("CODFORNEC")] = QStringLiteral("000001");
    shell::PIniciaTransacao(*cx);
    // Two rows of one level break the key: nothing of the save may stay.
    EXPECT_ANY_THROW(PGravaVendedor(*cx, sessao, p, r, QStringLiteral("I"),
                                    std::vector<ComissaoNivel>{{1, D("1"), {}}, {1, D("2"), {}}}));
    shell::PDesfazTransacao(*cx);
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM VENDEND")).vazio());
}

TEST_F(VendedoresTest, IntegracaoDeInclusaoAlteracaoEExclusao)
{
    sessao.UsarIntegracao = true;
    const QString codigo = grava(valido());
    RegistroCadastro r = valido();
    r[QStringLiteral("CODVENDEDOR")] = codigo;
    grava(r, QStringLiteral("A"));
    // The register's deletion: its hook tells the integration, then the row goes.
    const shell::DescricaoCadastro &d = descricaoVendedores();
    ASSERT_TRUE(d.registraMudanca);
    shell::PIniciaTransacao(*cx);
    d.registraMudanca(*cx, sessao, d, r, QStringLiteral("E"));
    cx->executar(QStringLiteral("DELETE FROM VENDEND WHERE CODVENDEDOR = :P"),
                 {{QStringLiteral("P"), codigo}});
    shell::PConfirmaTransacao(*cx);
    QStringList acoes;
    for (const db::Linha &l : cx->consultar(QStringLiteral("SELECT ACAO, CHAVE, TABELA FROM MVINTEG"))) {
        acoes << l.texto(u"ACAO");
        EXPECT_EQ(l.texto(u"CHAVE"), QStringLiteral("0001;"));
        EXPECT_EQ(l.texto(u"TABELA"), QStringLiteral("VENDEND"));
    }
    acoes.sort();
    EXPECT_EQ(acoes, (QStringList{QStringLiteral("A"), QStringLiteral("E"), QStringLiteral("I")}));
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM VENDEND")).vazio());
}

TEST_F(VendedoresTest, DocumentosDoVendedorLevamADesativacao)
{
    const QString codigo = grava(valido());
    EXPECT_TRUE(FDocumentosVendedor(*cx, codigo).isEmpty());
    tabelaDocumento(QStringLiteral("PEDIDOC"),
                    {QStringLiteral("CODVENDEDOR"), QStringLiteral("CODVENDEDOR2")});
    tabelaDocumento(QStringLiteral("ORCCABE"), {QStringLiteral("CODVENDEDOR")});
    tabelaDocumento(QStringLiteral("NFSAIDC"), {QStringLiteral("CODVENDEDOR")});
    cx = banco.conectar();
    // As the second seller of an order; the order's own key when its table has one.
    if (shell::FExisteCampo(*cx, QStringLiteral("PEDIDOC"), QStringLiteral("CODPEDIDO")))
        cx->executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODVENDEDOR, "
                                    "CODVENDEDOR2) VALUES ('01', '55', '1', '9999', :P)"),
                     {{QStringLiteral("P"), codigo}});
    else
        cx->executar(QStringLiteral("INSERT INTO PEDIDOC (CODVENDEDOR, CODVENDEDOR2) VALUES ('9999', :P)"),
                     {{QStringLiteral("P"), codigo}});
    EXPECT_EQ(FDocumentosVendedor(*cx, codigo), QStringList{QStringLiteral("pedido")});
    if (shell::FExisteCampo(*cx, QStringLiteral("ORCCABE"), QStringLiteral("CODORC")))
        cx->executar(
            QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODVENDEDOR) VALUES ('01', '1', :P)"),
            {{QStringLiteral("P"), codigo}});
    else
        cx->executar(QStringLiteral("INSERT INTO ORCCABE (CODVENDEDOR) VALUES (:P)"),
                     {{QStringLiteral("P"), codigo}});
    if (shell::FExisteCampo(*cx, QStringLiteral("NFSAIDC"), QStringLiteral("NUMNF")))
        cx->executar(
            QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODVENDEDOR) VALUES ('01', "
                           "'1', '1', :P)"),
            {{QStringLiteral("P"), codigo}});
    else
        cx->executar(QStringLiteral("INSERT INTO NFSAIDC (CODVENDEDOR) VALUES (:P)"),
                     {{QStringLiteral("P"), codigo}});
    EXPECT_EQ(FPerguntaDesativaVendedor(FDocumentosVendedor(*cx, codigo)),
              S("Processo abortado. Existe(m) pedido,orçamento,Nota fiscal para este vendedor, deseja "
                "desativa-lo? "));
    shell::PIniciaTransacao(*cx);
    PDesativaVendedor(*cx, sessao, codigo);
    shell::PConfirmaTransacao(*cx);
    EXPECT_EQ(coluna(codigo, "ATIVO"), QStringLiteral("N"));
}

TEST_F(VendedoresTest, ImportaDoFornecedor)
{
    cx->executar(QStringLiteral(
        "UPDATE FORNECE SET NOME = 'FORNECEDOR COM UM NOME BEM MAIS LONGO QUE QUARENTA', "
        "CGCCPF = '11222333000181', ESTADO = 'MG', CODCIDADE = '00001', FONE = '(31)3333-4444' "
        "WHERE CODFORNEC = '000001'"));
    EXPECT_TRUE(FImportaFornecedor(*cx, QStringLiteral("9")).empty());
    RegistroCadastro r = FImportaFornecedor(*cx, QStringLiteral("1"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("NOME")]).size(), 40);
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CGCCPF")]), QStringLiteral("11222333000181"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("TELEFONE")]), QStringLiteral("(31)3333-4444"));
    EXPECT_EQ(db::paraTexto(r[QStringLiteral("CODCIDADE")]), QStringLiteral("00001"));
}

TEST_F(VendedoresTest, EnderecoPeloCep)
{
    cx->executar(
        QStringLiteral("INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES ('30110000', 'rua um', "
                       "'centro', 'BH', 'MG')"));
    for (const char *rua : {"RUA A", "RUA B"})
        cx->executar(QStringLiteral("INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES ('30120000', :R, "
                                    "'FUNCIONARIOS', 'BH', 'MG')"),
                     {{QStringLiteral("R"), QLatin1String(rua)}});
    QString m;
    const auto um = FEnderecoDoCep(*cx, QStringLiteral("30110-000"), m);
    ASSERT_TRUE(um);
    EXPECT_EQ(um->rua, QStringLiteral("RUA UM"));
    EXPECT_EQ(um->bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(um->codCidade, QStringLiteral("00001"));
    const auto varios = FEnderecoDoCep(*cx, QStringLiteral("30120000"), m); // only state and city
    ASSERT_TRUE(varios);
    EXPECT_TRUE(varios->rua.isEmpty());
    EXPECT_EQ(varios->estado, QStringLiteral("MG"));
    EXPECT_FALSE(FEnderecoDoCep(*cx, QStringLiteral("3011"), m)); // no prefix matches
    EXPECT_EQ(m, S("CEP não encontrado !"));
}

QString textoNaColuna(const shell::LinhaLista &l, int coluna)
{
    for (const auto &[c, t] : l.textos)
        if (c == coluna)
            return t;
    return {};
}

TEST_F(VendedoresTest, ListaImpressa)
{
    RegistroCadastro a = valido();
    a[QStringLiteral("CEP")] = QStringLiteral("12345678");
    a[QStringLiteral("CODROTA5")] = QStringLiteral("00002");
    a[QStringLiteral("COMISSAO")] = D("2.5");
    const QString ca = grava(a);
    RegistroCadastro b = valido("11144477735");
    b[QStringLiteral("NOME")] = QStringLiteral("MARIA");
    b[QStringLiteral("CODROTA")] = QStringLiteral("00001");
    const QString cb = grava(b);
    RegistroCadastro c = valido("39053344705");
    c[QStringLiteral("ATIVO")] = QStringLiteral("N");
    grava(c);

    const shell::PedidoLista todos = FListaVendedores(*cx, sessao, QString(), false);
    EXPECT_EQ(todos.titulo1, QStringLiteral("Relatorio Vendedor"));
    EXPECT_EQ(todos.largura, 160);
    ASSERT_EQ(todos.linhas.size(), 6u); // three lines per active seller
    EXPECT_EQ(textoNaColuna(todos.linhas[0], 0), ca);
    EXPECT_EQ(textoNaColuna(todos.linhas[1], 0), QStringLiteral("BH"));
    EXPECT_EQ(textoNaColuna(todos.linhas[1], 41), QStringLiteral("12345-678"));
    EXPECT_EQ(textoNaColuna(todos.linhas[1], 121), QStringLiteral("2,50"));
    EXPECT_EQ(textoNaColuna(todos.linhas[1], 131), QStringLiteral("-"));
    EXPECT_EQ(textoNaColuna(todos.linhas[4], 131), QStringLiteral("CENTRO"));
    EXPECT_EQ(FListaVendedores(*cx, sessao, QString(), true).linhas.size(), 9u);

    // A route filters by any of the ten columns.
    const shell::PedidoLista norte = FListaVendedores(*cx, sessao, QStringLiteral("00002"), false);
    ASSERT_EQ(norte.linhas.size(), 3u);
    EXPECT_EQ(textoNaColuna(norte.linhas[0], 0), ca);
    const shell::PedidoLista centro = FListaVendedores(*cx, sessao, QStringLiteral("00001"), false);
    ASSERT_EQ(centro.linhas.size(), 3u);
    EXPECT_EQ(textoNaColuna(centro.linhas[0], 0), cb);
}

} // namespace

// The seller's commission and those of its network levels are held to their columns before anything
// is written, named as the form shows them.
TEST_F(VendedoresTest, ComissoesForaDoCampoRecusadasAntesDeGravar)
{
    p.redeMarketing = true;
    const Decimal demais = D("100000000000000");
    const struct
    {
        const char *tipo;
        Decimal comissao;
        std::vector<ComissaoNivel> niveis;
        const char *campo;
    } casos[] = {
        {"V", demais, {}, "Comissão %"},
        {"V", -demais * Decimal(10), {}, "Comissão %"},
        {"R", D("0"), {{1, D("1"), D("1")}, {2, demais, D("1")}}, "Nível 02 R$"},
        {"R", D("0"), {{1, D("1"), -demais}}, "Nível 01 %"},
    };
    for (const auto &c : casos) {
        RegistroCadastro r = valido();
        r[QStringLiteral("TIPOVENDEDOR")] = QLatin1String(c.tipo);
        r[QStringLiteral("CODFORNEC")] = QStringLiteral("000001");
        r[QStringLiteral("COMISSAO")] = c.comissao;
        shell::PIniciaTransacao(*cx);
        try {
            PGravaVendedor(*cx, sessao, p, r, QStringLiteral("I"), c.niveis);
            ADD_FAILURE() << "gravou " << c.campo;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), QString::fromUtf8(c.campo) +
                                     QStringLiteral(" maior que o campo permite (99.999.999.999.999,9999)!"));
        }
        shell::PDesfazTransacao(*cx);
    }
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM VENDEND")).vazio());
    EXPECT_TRUE(cx->consultar(QStringLiteral("SELECT 1 FROM COMISSAONIVEL")).vazio());

    RegistroCadastro r = valido();
    r[QStringLiteral("TIPOVENDEDOR")] = QStringLiteral("R");
    r[QStringLiteral("CODFORNEC")] = QStringLiteral("000001");
    const QString codigo =
        grava(r, QStringLiteral("I"), std::vector<ComissaoNivel>{{1, D("99999999999999.9999"), D("2.5")}});
    ASSERT_EQ(FCarregaComissoesNivel(*cx, codigo).size(), 1u);
    EXPECT_EQ(FCarregaComissoesNivel(*cx, codigo)[0].valor, D("99999999999999.9999"));
}
