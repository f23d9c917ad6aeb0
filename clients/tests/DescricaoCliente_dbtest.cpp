#include "clients/CamposCodificados.h"
#include "clients/Cliente.h"
#include "clients/DescricaoCliente.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

using namespace clientes;

// The client's described fields against the schema the steps build: those of CLIENTE and those of
// the complement, each held to its column's kind and width, its lookup and the layout rules.
namespace {

// The columns of the complement among the described fields.
bool FCampoDoComplemento(const shell::CampoCadastro &campo)
{
    return campo.campo == u"ENDERECONFE" || campo.campo == u"NUMERONFE" || campo.campo == u"COMPLEMENTONFE";
}

} // namespace

TEST(DescricaoCliente, CombinaComOEsquema)
{
    shell::DescricaoCadastro cliente = descricaoCliente();
    shell::DescricaoCadastro complemento = cliente;
    complemento.tabela = QString::fromUtf16(TabelaComplementoCliente);
    std::erase_if(cliente.campos, FCampoDoComplemento);
    std::erase_if(complemento.campos, [](const shell::CampoCadastro &c) { return !FCampoDoComplemento(c); });
    complemento.outrasChaves.clear(); // the key's other fields are columns of CLIENTE
    // So are those the small buttons sit beside, and the pages the page buttons stand on.
    std::erase_if(complemento.botoes,
                  [](const shell::BotaoCadastro &b) { return !b.aoLadoDe.isEmpty() || !b.pagina.isEmpty(); });
    EXPECT_EQ(complemento.campos.size(), 3u);
    // No columns of CLIENTE, but those of the complement.
    for (shell::CampoCadastro &campo : complemento.campos) {
        EXPECT_FALSE(campo.naTabela) << campo.campo.toStdString();
        campo.naTabela = true;
    }

    teste::BancoTeste banco;
    auto c = banco.conectar();
    EXPECT_EQ(shell::FVerificaCadastro(*c, cliente).join(u'\n'), QString());
    EXPECT_EQ(shell::FVerificaCadastro(*c, complemento).join(u'\n'), QString());
}

// Every field on screen reaches the save: a CLIENTE column the save writes (the account is written
// per branch, the invoice address in the complement), under a control name of its own, found again
// by its column.
TEST(DescricaoCliente, CadaCampoDaTelaEGravado)
{
    const shell::DescricaoCadastro &d = descricaoCliente();
    QSet<QString> nomes{FNomeControle(d.chave)};
    for (const shell::CampoCadastro &c : d.campos) {
        SCOPED_TRACE(c.campo.toStdString());
        if (!FCampoDoComplemento(c) && c.campo != u"CTCTBRED") {
            EXPECT_TRUE(colunasCliente().contains(c.campo));
        }
        EXPECT_FALSE(nomes.contains(FNomeControle(c)));
        nomes.insert(FNomeControle(c));
        EXPECT_EQ(FCampoDaColuna(c.campo.toLower()), &c);
    }
    EXPECT_EQ(FCampoDaColuna(u"CODCLIENTE"), &d.chave);
    EXPECT_EQ(FCampoDaColuna(u"SENHAINSTALACAO"), nullptr);
}

// F7's other keys find the client by its document, trade name or phone; one not found is refused
// with its own message, the field cleared.
TEST(DescricaoCliente, OutrasChavesAchamOCliente)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, FONE, CGCCPF, ATIVO) VALUES "
                       "('00000001', 'ABEL', 'BAR DO ABEL', '3133331234', '11144477735', 'S')"));
    const std::vector<shell::OutraChave> &outras = descricaoCliente().outrasChaves;
    ASSERT_EQ(outras.size(), 3u);
    const struct
    {
        std::size_t chave;
        const char *valor, *codigo, *recusa;
    } casos[] = {
        {0, "11144477735", "00000001", ""},
        {0, "52998224725", "", "Cliente não cadastrado."},
        {1, "BAR DO ABEL", "00000001", ""},
        {1, "BAR DO CAIM", "", "Cliente não cadastrado com este nome fantasia."},
        {2, "3133331234", "00000001", ""},
        {2, "3133330000", "", "Cliente não cadastrado com este telefone."},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.valor);
        const shell::ChaveEncontrada r = outras[k.chave].localiza(*c, QString::fromUtf8(k.valor));
        EXPECT_EQ(r.chave, QString::fromUtf8(k.codigo));
        EXPECT_EQ(r.texto, QString::fromUtf8(k.recusa));
        EXPECT_EQ(r.limpaCampo, !r.texto.isEmpty());
        EXPECT_TRUE(r.avisos.empty());
    }
}

// The fields Ok checks carry their own check, run over the client form's context when each is left:
// a refusal names the field, a code comes back padded or emptied, a date completed; a field Ok
// does not check has none.
TEST(DescricaoCliente, CadaCampoConfereOSeu)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('MG')"));
    c->executar(
        QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'BH', 'MG')"));
    c->executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'OURO')"));
    TelaCliente tela;
    tela.dataMovAtual = QStringLiteral("28/12/2026");
    tela.campos = {{QStringLiteral("Dt_Cadastro"), QStringLiteral("10/12/2026")},
                   {QStringLiteral("Nome"), QStringLiteral("MARIA")},
                   {QStringLiteral("Estado"), QStringLiteral("MG")},
                   {QStringLiteral("CodTipoPes"), QStringLiteral("F")}};
    const struct
    {
        const char *campo, *valor, *mensagem, *corrigido; // corrigido null: shown as typed
    } casos[] = {
        {"CODCIDADE", "1", "", "00001"},
        {"CODCIDADE", "2", "Código da cidade não cadastrada.", ""},
        {"ESTADO", "XX", "O estado não está cadastrado.", ""},
        {"CODCLASCLI", "7", "", "007"},
        {"CODCLASCLI", "8", "Status inválido.", ""},
        {"CTCTBRED", "A1", "Conta contábil inválida.", ""},
        {"ESTADOCOB", "XX", "Estado não cadastrado.", ""},
        {"NOME", " ", "O nome não pode ficar em branco.", nullptr},
        {"DT_VALCAD", "09/12/2026", "Validade do cadastro menor que a data do cadastro.", ""},
        {"DT_CADASTRO", "", "Esta data não pode ficar em branco.", "28/12/2026"},
        {"DT_NASCIMENTO", "", "", nullptr},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.campo) + " " + k.valor);
        const shell::CampoCadastro *campo = FCampoDaColuna(QString::fromLatin1(k.campo));
        ASSERT_TRUE(campo);
        ASSERT_TRUE(campo->verificaNoContexto);
        ContextoCliente contexto(*c, ParametrosCliente{}, tela);
        const shell::VerificacaoNoContexto r =
            campo->verificaNoContexto(contexto, QString::fromUtf8(k.valor));
        EXPECT_EQ(r.recusa.texto, S(k.mensagem));
        if (*k.mensagem) {
            EXPECT_EQ(r.recusa.campo, FNomeControle(*campo));
        }
        EXPECT_EQ(r.valor.has_value(), k.corrigido != nullptr);
        if (k.corrigido && r.valor) {
            EXPECT_EQ(*r.valor, S(k.corrigido));
        }
    }
    for (const char *semVerificacao : {"FAX", "CONTATO", "HOMEPAGE", "CAMPOLIVRE1"}) {
        EXPECT_FALSE(FCampoDaColuna(QString::fromLatin1(semVerificacao))->verificaNoContexto)
            << semVerificacao;
    }
}

// Each coded field lists beside its code the rows the client form's own box lists (in its order, the
// sellers only while active), and one whose register adds a missing row has the "..." that opens it.
TEST(DescricaoCliente, CodificadosListamComoOForm)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const char *sql : {
             "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('002', 'AAA')",
             "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'ZZZ')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0001', 'BETO', 'S')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0002', 'ANA', 'N')",
             "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0003', 'ALICE', 'S')",
             "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0002', 'AEREA')",
             "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0001', 'RODO')",
             "INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('0002', 'ARGENTINA')",
             "INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('0001', 'URUGUAI')",
             "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
             "VALUES (12, '1.1.01.002', 'BANCOS', 'D', 'A')",
             "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, ANALSINT) "
             "VALUES (7, '1.1.01.001', 'CAIXA', 'D', 'A')",
         })
        c->executar(QString::fromUtf8(sql));
    const shell::DescricaoCadastro &d = descricaoCliente();
    int listados = 0;
    for (const shell::CampoCadastro &campo : d.campos) {
        const CampoCodificado *cod = campoCodificado(FNomeControle(campo));
        if (!campo.listaAoLado || !campo.pesquisa) { // a listed value lists its own values
            EXPECT_TRUE(!cod || campo.tipo != shell::TipoCampo::Pesquisa) << campo.campo.toStdString();
            continue;
        }
        SCOPED_TRACE(campo.campo.toStdString());
        ASSERT_TRUE(cod);
        ++listados;
        QStringList doForm, descritas;
        for (const ItemLookup &i : FListaLookup(*c, *cod))
            doForm << i.codigo + u' ' + i.descricao;
        for (const auto &[codigo, nome] : shell::linhasDaPesquisa(*c, *campo.pesquisa))
            descritas << codigo + u' ' + nome;
        EXPECT_EQ(descritas, doForm);
        const auto botao = std::find_if(d.botoes.begin(), d.botoes.end(), [&](const shell::BotaoCadastro &b) {
            return b.aoLadoDe == FNomeControle(campo);
        });
        EXPECT_EQ(botao != d.botoes.end(), *cod->cadastro != u'\0');
        if (botao != d.botoes.end()) {
            EXPECT_EQ(botao->legenda, QStringLiteral("..."));
            // Its hint names the row it adds, not the register's title.
            EXPECT_TRUE(botao->dica.startsWith(u"Inclui ")) << botao->dica.toStdString();
        }
    }
    EXPECT_EQ(listados, 10); // every coded field, the account (an integer) too
}

// The code typed is checked as the client form checks it: one not registered refused outside
// Inclusão, one taken refused in Inclusão only when codes are typed; the machine's own notices and
// the deletion question are the form's words.
TEST(DescricaoCliente, ACodigoDigitadoConfereComoOForm)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    c->executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ABEL')"));
    if (c->consultar(QStringLiteral("SELECT 1 FROM PARACAD")).vazio())
        c->executarDireto(QStringLiteral("INSERT INTO PARACAD (CODCLIENTEEMP) VALUES ('')"));
    const shell::DescricaoCadastro &d = descricaoCliente();
    ASSERT_TRUE(d.confereChave);
    using M = shell::ModoTela;
    const struct
    {
        M modo;
        const char *codClienteEmp, *chave, *mensagem;
    } casos[] = {
        {M::Alteracao, "", "2", "Código não cadastrado."},       {M::Alteracao, "", "1", ""},
        {M::Exclusao, "", "00000002", "Código não cadastrado."}, {M::Consulta, "", "1", ""},
        {M::Pesquisa, "", "3", "Código não cadastrado."},        {M::Inclusao, "", "1", ""},
        {M::Inclusao, "M", "1", "Cliente já cadastrado."},       {M::Inclusao, "M", "2", ""},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(shell::FLetraModo(k.modo).toStdString() + " " + k.codClienteEmp + " " + k.chave);
        c->executar(QStringLiteral("UPDATE PARACAD SET CODCLIENTEEMP = :V"),
                    {{QStringLiteral("V"), QString::fromLatin1(k.codClienteEmp)}});
        const shell::Recusa r = d.confereChave(*c, QLatin1String(k.chave), k.modo);
        EXPECT_EQ(r.texto, S(k.mensagem));
        if (*k.mensagem) {
            EXPECT_EQ(r.campo, QStringLiteral("CodCliente"));
        }
    }
    EXPECT_EQ(d.mensagens.chaveEmBranco, S("Código não pode ficar em branco."));
    EXPECT_EQ(d.mensagens.chaveNaoCadastrada, S("Código não cadastrado."));
    EXPECT_EQ(d.mensagens.confirmaExclusao, S("Confirma exclusão deste cliente?"));
}

// A new client starts registered on the movement date, renewed the settings' days later (none without
// them), a natural person on the e-mail list, blocked only when new clients are.
TEST(DescricaoCliente, ClienteNovoComecaComoNoForm)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    for (const char *tabela : {"PARATLM", "PARACAD"})
        if (c->consultar(QStringLiteral("SELECT 1 FROM %1").arg(QLatin1String(tabela))).vazio())
            c->executarDireto(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(tabela)));
    shell::Sessao sessao;
    sessao.DataMovAtual = QStringLiteral("10/01/2024");
    const struct
    {
        const char *dias, *bloqueia;
        const char *validade, *bloqueado;
    } casos[] = {{"30", "S", "09/02/2024", "S"}, {"0", "N", "", "N"}, {"", "", "", "N"}};
    const auto inicial = [&](const char *coluna) {
        const shell::CampoCadastro *campo = FCampoDaColuna(QString::fromLatin1(coluna));
        EXPECT_TRUE(campo && campo->inicial) << coluna;
        return campo && campo->inicial ? campo->inicial(*c, sessao) : db::Valor();
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(std::string(k.dias) + " " + k.bloqueia);
        c->executar(QStringLiteral("UPDATE PARATLM SET VALIDADECADASTRO = :V"),
                    {{QStringLiteral("V"),
                      *k.dias ? db::Valor(std::int64_t(QByteArray(k.dias).toInt())) : db::Valor()}});
        c->executar(QStringLiteral("UPDATE PARACAD SET BLOQCLIAOCADASTRAR = :V"),
                    {{QStringLiteral("V"), QString::fromLatin1(k.bloqueia)}});
        const db::Valor validade = inicial("DT_VALCAD");
        EXPECT_EQ(db::ehNulo(validade) ? QString()
                                       : std::get<QDate>(validade).toString(QStringLiteral("dd/MM/yyyy")),
                  QLatin1String(k.validade));
        EXPECT_EQ(db::paraTexto(inicial("CLIBLOQUEADO")), QLatin1String(k.bloqueado));
        EXPECT_EQ(std::get<QDate>(inicial("DT_CADASTRO")), QDate(2024, 1, 10));
        EXPECT_EQ(db::paraTexto(inicial("PESSOA_FJ")), QStringLiteral("F"));
        EXPECT_EQ(db::paraTexto(inicial("MALADIRETAELETR")), QStringLiteral("S"));
    }
}

// The free fields are named by the settings, "<name>:", and unnamed ones have no caption.
TEST(DescricaoCliente, CamposLivresComONomeDosParametros)
{
    teste::BancoTeste banco;
    auto c = banco.conectar();
    if (c->consultar(QStringLiteral("SELECT 1 FROM PARACAD")).vazio())
        c->executarDireto(QStringLiteral("INSERT INTO PARACAD DEFAULT VALUES"));
    c->executar(QStringLiteral("UPDATE PARACAD SET CAMPOLIVRECLIE1 = 'COR', CAMPOLIVRECLIE2 = NULL"));
    const struct
    {
        const char *coluna, *rotulo;
    } casos[] = {{"CAMPOLIVRE1", "COR:"}, {"CAMPOLIVRE2", ""}, {"CAMPOLIVRE10", ""}};
    for (const auto &k : casos) {
        const shell::CampoCadastro *campo = FCampoDaColuna(QString::fromLatin1(k.coluna));
        ASSERT_TRUE(campo && campo->rotuloDaInstalacao) << k.coluna;
        EXPECT_EQ(campo->rotuloDaInstalacao(*c), QLatin1String(k.rotulo)) << k.coluna;
    }
}
