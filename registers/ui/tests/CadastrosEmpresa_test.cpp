#include "dbupdate/AtualizadorBanco.h"
#include "registers/ui/CadastrosEmpresa.h"
#include "registers/ui/InstalaCadastros.h"
#include "shell/inicio/ArvoreMenu.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MenuPrin.h"
#include "tests/support/AplicacaoTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cadastros;
using shell::Botao;

namespace {

// One register of the menu: how it is reached, a row to include and a change to make.
struct CasoCadastro
{
    const char *item;    // menu item
    const char *legenda; // its caption
    const char *dica;    // its hint: the access name
    const char *classe;
    std::function<shell::TFrmCadastroBasico *()> cria;
    std::function<QWidget *()> global;
    const char *tabela;
    const char *campoChave;
    const char *chaveDigitada; // empty: generated
    const char *chaveGravada;
    std::vector<std::pair<const char *, const char *>> campos;
    std::pair<const char *, const char *> alteracao;
};

const std::vector<CasoCadastro> &casos()
{
    static const std::vector<CasoCadastro> t{
        {"Cad00027",
         "&Estados",
         "CadEST",
         "cadastros::TCadEst",
         [] { return new TCadEst; },
         nullptr,
         "ESTADOS",
         "ESTADO",
         "ex",
         "EX",
         {{"ALIQICM", "18.00"}},
         {"ALIQICM", "12.00"}},
        {"Cad00028",
         "Bairros",
         "FrmCadBairro",
         "cadastros::TFrmCadBairro",
         [] { return new TFrmCadBairro; },
         nullptr,
         "BAIRROS",
         "CODBAIRRO",
         "",
         "000001",
         {{"CODCIDADE", "00001"}, {"NOMEBAIRRO", "CENTRO"}, {"FRETE", "5.00"}},
         {"NOMEBAIRRO", "VILA NOVA"}},
        {"Cad00033",
         "Tipo de &Operações",
         "CadTipoOp",
         "cadastros::TCadTipoOP",
         [] { return new TCadTipoOP; },
         nullptr,
         "CDOPERC",
         "CODOPER",
         "", // the next code is proposed
         "001",
         {{"DESCRICAO", "VENDA"},
          {"TPOPERACAO", "2"},
          {"ATIVO", "S"},
          {"INTCXA", "2"},
          {"GERAREC", "S"},
          {"TRANSFENTREFILIAIS", "0"}},
         {"TPOPERACAO", "4"}},
        {"Cad00040",
         "Forma de Pa&gto",
         "CadForma",
         "cadastros::TCadForma",
         [] { return new TCadForma; },
         nullptr,
         "FORPGTO",
         "CODFORMA",
         "1",
         "01",
         {{"DESCFORMA", "DINHEIRO"}, {"TIPOPAGTO", "1"}},
         {"DESCFORMA", "ESPECIE"}},
        {"Causa",
         "Causas de &Inventários",
         "FCdCausa",
         "cadastros::TFCdCausa",
         [] { return new TFCdCausa; },
         nullptr,
         "CAUSINV",
         "CODCAUSA",
         "7",
         "007",
         {{"DESCRICAO", "QUEBRA"}},
         {"DESCRICAO", "VENCIMENTO"}},
        {"CdFili",
         "F&iliais",
         "CadFili",
         "cadastros::TCadFili",
         [] { return new TCadFili; },
         nullptr,
         "FILIAIS",
         "CODEMPRESA",
         "2",
         "02",
         {{"NOMEEMPRESA", "POSTO CENTRO"}, {"ESTADO", "SP"}, {"FILIALATIVA", "S"}, {"CODCIDADE", "00001"}},
         {"NOMEEMPRESA", "POSTO RODOVIA"}},
    };
    return t;
}

class CadastrosEmpresaTest : public teste::FormTeste<shell::TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        conexao->executar(
            QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"));
        conexao->executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                                         "VALUES ('00001', 'SAO PAULO', 'SP', '3550308')"));
    }
    // Dates are typed as "yyyy-MM-dd".
    void preenche(const char *campo, const char *valor)
    {
        QWidget *e = form->editor(QLatin1String(campo));
        ASSERT_NE(e, nullptr) << campo;
        const QDate data = QDate::fromString(QString::fromUtf8(valor), Qt::ISODate);
        shell::defineValorBanco(e, data.isValid() ? db::Valor(data) : db::Valor(QString::fromUtf8(valor)));
    }
    // The stored value as text; amounts compared as numbers ("18" and "18.0000" are one value).
    QString gravado(const CasoCadastro &k, const char *campo, const char *chaveGravada,
                    const char *esperado = "")
    {
        auto r = conexao->consultar(
            QStringLiteral("SELECT %1 AS V FROM %2 WHERE %3 = :PCHAVE")
                .arg(QLatin1String(campo), QLatin1String(k.tabela), QLatin1String(k.campoChave)),
            {{QStringLiteral("PCHAVE"), QString::fromUtf8(chaveGravada)}});
        if (r.vazio())
            return QStringLiteral("<sem registro>");
        const db::Valor v = r.primeira().valor(QStringLiteral("V"));
        if (*esperado && std::holds_alternative<Decimal>(v) &&
            db::paraDecimal(v) == Decimal::doTexto(QString::fromUtf8(esperado)))
            return QString::fromUtf8(esperado);
        return db::paraTexto(v).trimmed();
    }
};

} // namespace

// Each register through the base form: include, consult, alter and delete one row.
TEST_F(CadastrosEmpresaTest, IncluiConsultaAlteraEExclui)
{
    for (const CasoCadastro &k : casos()) {
        SCOPED_TRACE(k.classe);
        abre(k.cria());
        const char *consulta = *k.chaveDigitada ? k.chaveDigitada : k.chaveGravada;

        tecla(Qt::Key_F2);
        ASSERT_EQ(status(), QStringLiteral("Inclusão"));
        if (*k.chaveDigitada)
            chave(k.chaveDigitada);
        for (const auto &[campo, valor] : k.campos)
            preenche(campo, valor);
        tecla(Qt::Key_F9);
        EXPECT_EQ(mensagens.textos(), QStringList());
        for (const auto &[campo, valor] : k.campos)
            EXPECT_EQ(gravado(k, campo, k.chaveGravada, valor), QString::fromUtf8(valor)) << campo;
        tecla(Qt::Key_Escape);

        tecla(Qt::Key_F5);
        chave(consulta);
        const auto &[campo0, valor0] = k.campos.front();
        const db::Valor mostrado = shell::valorBanco(form->editor(QLatin1String(campo0)));
        if (std::holds_alternative<Decimal>(mostrado))
            EXPECT_EQ(db::paraDecimal(mostrado), Decimal::doTexto(QString::fromUtf8(valor0)));
        else
            EXPECT_EQ(db::paraTexto(mostrado), QString::fromUtf8(valor0));
        tecla(Qt::Key_Escape);

        tecla(Qt::Key_F3);
        chave(consulta);
        preenche(k.alteracao.first, k.alteracao.second);
        tecla(Qt::Key_F9);
        EXPECT_EQ(gravado(k, k.alteracao.first, k.chaveGravada, k.alteracao.second),
                  QString::fromUtf8(k.alteracao.second));
        tecla(Qt::Key_Escape);

        tecla(Qt::Key_F4);
        chave(consulta); // confirmed by the recorder
        EXPECT_EQ(gravado(k, k.campoChave, k.chaveGravada), QStringLiteral("<sem registro>"));
        EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Deseja excluir este registro?")});
        EXPECT_FALSE(conexao->emTransacao());
        delete form.data();
        mensagens.limpa();
    }
}

// A branch registered here can take cash from its first day: its cash starts at zero on the movement
// date, once; a branch that already had a balance keeps it, and an alteration adds nothing.
TEST_F(CadastrosEmpresaTest, FilialNovaComecaOCaixaEmZero)
{
    shell::globais().DataMovAtual = QStringLiteral("15/03/2026");
    conexao->executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO, SALDOINICIAL) "
                                     "VALUES ('03', '2025-01-01', 500, 'S')"));
    abre(new TCadFili);
    for (const char *codigo : {"2", "3"}) {
        SCOPED_TRACE(codigo);
        tecla(Qt::Key_F2);
        chave(codigo);
        preenche("NOMEEMPRESA", "POSTO NOVO");
        preenche("ESTADO", "SP");
        preenche("CODCIDADE", "00001");
        tecla(Qt::Key_F9);
        EXPECT_EQ(mensagens.textos(), QStringList());
        tecla(Qt::Key_Escape);
    }
    tecla(Qt::Key_F3);
    chave("2");
    preenche("NOMEEMPRESA", "POSTO RODOVIA");
    tecla(Qt::Key_F9);
    tecla(Qt::Key_Escape);
    QStringList linhas;
    for (const db::Linha &l :
         conexao->consultar(QStringLiteral("SELECT CODEMPRESA, DATASALDO, SALDO, SALDOINICIAL FROM SALDOST "
                                           "ORDER BY CODEMPRESA, DATASALDO")))
        linhas << QStringLiteral("%1|%2|%3|%4")
                      .arg(l.texto(u"CODEMPRESA"), l.data(u"DATASALDO").toString(Qt::ISODate),
                           db::paraDecimal(l.valor(u"SALDO")).texto(2), l.texto(u"SALDOINICIAL"));
    EXPECT_EQ(linhas, QStringList({QStringLiteral("02|2026-03-15|0.00|S"),
                                   QStringLiteral("03|2025-01-01|500.00|S")}));
    delete form.data();
}

// A branch renamed in its register shows its new name in the main window once saved, and the session
// (the printouts' headings) takes it, not only at the next login.
TEST_F(CadastrosEmpresaTest, FilialRenomeadaApareceLogoNaJanelaPrincipal)
{
    shell::AmbienteInicio ambiente;
    ambiente.pastaAtual = pasta.path();
    ambiente.pastaExecutavel = pasta.path();
    ambiente.bancoPadrao = banco.parametros().banco;
    ambiente.atualizaBanco = [](db::Conexao &c) {
        return dbupdate::AtualizadorBanco(c, dbupdate::passosDoSistema()).executar().linhasFalhas();
    };
    qputenv("CORVANE_USUARIO_BANCO", banco.parametros().usuario.toUtf8());
    qputenv("CORVANE_SENHA_BANCO", banco.parametros().senha.toUtf8());
    shell::TMenuPrin::telaLogin() = [](shell::TMenuPrin &) {
        shell::globais().UsuarioAtual = QStringLiteral("ADMIN");
        shell::globais().CodEmpresaAtual = QStringLiteral("01");
        return true;
    };
    shell::TMenuPrin janela(ambiente);
    ASSERT_TRUE(janela.FormCreate());
    janela.FormActivate();
    shell::TMenuPrin::telaLogin() = {};
    const QString antes = janela.painel(0)->text();
    ASSERT_TRUE(antes.endsWith(QStringLiteral("/Matriz"))) << antes.toStdString();

    abre(new TCadFili);
    tecla(Qt::Key_F3);
    chave("1");
    preenche("NOMEEMPRESA", "POSTO CENTRAL");
    preenche("ESTADO", "SP");
    tecla(Qt::Key_F9);
    EXPECT_EQ(mensagens.textos(), QStringList());
    EXPECT_EQ(janela.painel(0)->text(), antes.chopped(6) + QStringLiteral("POSTO CENTRAL"));
    EXPECT_EQ(shell::globais().NomeFilialAtual, QStringLiteral("POSTO CENTRAL"));
    EXPECT_EQ(shell::globais().UFFilialAtual, QStringLiteral("SP"));
    delete form.data();
}

// Menu item, caption, access name, class and global (where it keeps one) of each form; the menu
// keeps one instance.
TEST_F(CadastrosEmpresaTest, MenuAbreCadaFormUmaVezComSeuNivel)
{
    instalaEmpresa();
    teste::confereFormsDoMenu(casos());
}

// What is refused before saving, with the row left unsaved and the mode kept.
TEST_F(CadastrosEmpresaTest, ValoresRecusadosNaoGravam)
{
    struct Recusa
    {
        std::function<shell::TFrmCadastroBasico *()> cria;
        const char *chave;
        std::vector<std::pair<const char *, const char *>> campos;
        const char *tabela, *campoChave, *chaveGravada;
        const char *mensagem;       // start of the message
        const char *foco = nullptr; // the field the refusal sends the focus to
    };
    conexao->executar(
        QStringLiteral("INSERT INTO BAIRROS (CODBAIRRO, CODCIDADE, NOMEBAIRRO) VALUES ('000001', "
                       "'00001', 'CENTRO')"));
    const std::vector<Recusa> recusas{
        {[] { return new TCadTipoOP; },
         "5",
         {{"DESCRICAO", "VENDA"}, {"TPOPERACAO", "7"}},
         "CDOPERC",
         "CODOPER",
         "005",
         "Tipo de operação inválido."},
        {[] { return new TCadTipoOP; },
         "5",
         {{"DESCRICAO", "VENDA"}, {"TPOPERACAO", "2"}, {"INTCXA", "9"}},
         "CDOPERC",
         "CODOPER",
         "005",
         "Integração com o caixa inválida."},
        {[] { return new TCadForma; },
         "3",
         {{"DESCFORMA", "CHEQUE"}, {"TIPOPAGTO", "8"}},
         "FORPGTO",
         "CODFORMA",
         "03",
         "Tipo de pagamento inválido."},
        {[] { return new TCadFili; },
         "3",
         {{"NOMEEMPRESA", "POSTO"}, {"ESTADO", "ZZ"}},
         "FILIAIS",
         "CODEMPRESA",
         "03",
         "Estado não cadastrado!",
         "ESTADO"},
        {[] { return new TCadFili; },
         "3",
         {{"NOMEEMPRESA", "POSTO"},
          {"ESTADO", "SP"},
          {"LANCINICIO", "2026-12-31"},
          {"LANCFIM", "2026-01-01"}},
         "FILIAIS",
         "CODEMPRESA",
         "03",
         "A data inicial do período",
         "LANCINICIO"},
        {[] { return new TCadEst; }, "1", {}, "ESTADOS", "ESTADO", "1", "Informe a sigla do estado"},
        {[] { return new TFrmCadBairro; },
         "",
         {{"CODCIDADE", "00001"}, {"NOMEBAIRRO", "CENTRO"}},
         "BAIRROS",
         "CODBAIRRO",
         "000002",
         "Bairro já cadastrado nesta cidade!"},
    };
    for (const Recusa &r : recusas) {
        SCOPED_TRACE(r.mensagem);
        abre(r.cria());
        tecla(Qt::Key_F2);
        if (*r.chave)
            chave(r.chave);
        for (const auto &[campo, valor] : r.campos)
            preenche(campo, valor);
        tecla(Qt::Key_F9);
        ASSERT_EQ(mensagens.textos().size(), 1);
        EXPECT_TRUE(mensagens.textos().front().startsWith(QString::fromUtf8(r.mensagem)))
            << mensagens.textos().front().toStdString();
        EXPECT_EQ(status(), QStringLiteral("Inclusão"));
        if (r.foco) {
            QWidget *campo = form->editor(QLatin1String(r.foco));
            ASSERT_NE(campo, nullptr);
            EXPECT_TRUE(campo->isAncestorOf(QApplication::focusWidget()) ||
                        campo == QApplication::focusWidget())
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                : std::string("nenhum"));
        }
        EXPECT_TRUE(conexao
                        ->consultar(QStringLiteral("SELECT 1 AS X FROM %1 WHERE %2 = :PCHAVE")
                                        .arg(QLatin1String(r.tabela), QLatin1String(r.campoChave)),
                                    {{QStringLiteral("PCHAVE"), QString::fromUtf8(r.chaveGravada)}})
                        .vazio());
        delete form.data();
        mensagens.limpa();
    }
}

// The branch's city code and state are refused as they are left with Enter, each with its own message,
// and the focus comes back to the field; a state typed in small letters is the seeded one. The city
// is also typed by its seven-digit IBGE code, which takes the city's own code, never cut to five.
TEST_F(CadastrosEmpresaTest, FilialConfereCidadeEEstadoAoSairComEnter)
{
    // A city no row holds says where cities are registered: a new database has none.
    const char *const kCidadeNaoCadastrada =
        "Código da Cidade: código não cadastrado!\rCadastre antes a cidade, com o seu Código IBGE, em "
        "Cadastros > Cidades/Estados/Bairros > Cidades.";
    abre(new TCadFili);
    tecla(Qt::Key_F3);
    chave("1");
    struct Caso
    {
        const char *campo, *digitado, *mensagem, *mostrado;
    };
    const Caso casos[] = {
        {"CODCIDADE", "99999", kCidadeNaoCadastrada, "99999"},
        {"CODCIDADE", "3106200", kCidadeNaoCadastrada, "3106200"},
        {"CODCIDADE", "3550308", nullptr, "00001"},
        {"CODCIDADE", "1", nullptr, "1"},
        {"ESTADO", "zz", "Estado não cadastrado!", "ZZ"},
        {"ESTADO", "sp", nullptr, "SP"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.campo) + " " + k.digitado);
        QWidget *e = form->editor(QLatin1String(k.campo));
        ASSERT_NE(e, nullptr);
        auto *linha =
            qobject_cast<QLineEdit *>(e) ? qobject_cast<QLineEdit *>(e) : e->findChild<QLineEdit *>();
        ASSERT_NE(linha, nullptr);
        linha->setFocus();
        linha->selectAll();
        digita(QString::fromUtf8(k.digitado));
        mensagens.limpa();
        tecla(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(mensagens.textos(),
                  k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
        EXPECT_EQ(QApplication::focusWidget() == linha, k.mensagem != nullptr);
        EXPECT_EQ(linha->text(), QString::fromUtf8(k.mostrado));
    }
    delete form.data();
}

// Saving and deleting leave audit and integration rows, with the generated key.
TEST_F(CadastrosEmpresaTest, GravacaoEExclusaoAuditadasComAChaveGerada)
{
    conexao->executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S'"));
    shell::globais().UsarIntegracao = true;
    abre(new TFrmCadBairro);
    tecla(Qt::Key_F2);
    preenche("CODCIDADE", "00001");
    preenche("NOMEBAIRRO", "CENTRO");
    tecla(Qt::Key_F9);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    chave("1");
    EXPECT_TRUE(conexao->consultar(QStringLiteral("SELECT 1 AS X FROM BAIRROS")).vazio());
    auto log = conexao->consultar(
        QStringLiteral("SELECT CHAVE, ACAO FROM MOVLOG WHERE NOMETAB = 'BAIRROS' ORDER BY DATA, ACAO DESC"));
    ASSERT_EQ(log.quantidade(), 2);
    EXPECT_EQ(log[0].texto(u"CHAVE"), QStringLiteral("000001"));
    EXPECT_EQ(log[0].texto(u"ACAO"), QStringLiteral("Inclusão"));
    EXPECT_EQ(log[1].texto(u"ACAO"), QStringLiteral("Exclusão"));
    auto integ = conexao->consultar(
        QStringLiteral("SELECT ACAO, CHAVE FROM MVINTEG WHERE TABELA = 'BAIRROS' ORDER BY ACAO DESC"));
    ASSERT_EQ(integ.quantidade(), 2);
    EXPECT_EQ(integ[0].texto(u"ACAO"), QStringLiteral("I"));
    EXPECT_EQ(integ[0].texto(u"CHAVE"), QStringLiteral("000001;"));
    EXPECT_EQ(integ[1].texto(u"ACAO"), QStringLiteral("E"));
}

// A long register scrolls; the search grid takes the place of the fields and gives it back.
TEST_F(CadastrosEmpresaTest, CadastroLongoRolaEAPesquisaOcupaOLugar)
{
    conexao->executar(
        QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('001', 'VENDA', "
                       "'2')"));
    abre(new TCadTipoOP);
    auto *rolagem = form->findChild<QWidget *>(QStringLiteral("RolagemCampos"));
    ASSERT_NE(rolagem, nullptr);
    EXPECT_TRUE(rolagem->isAncestorOf(form->editor(QStringLiteral("OBSERVACAO"))));
    tecla(Qt::Key_F8);
    EXPECT_TRUE(form->GridPesq()->isVisible());
    EXPECT_FALSE(rolagem->isVisible());
    tecla(Qt::Key_Return);
    EXPECT_TRUE(rolagem->isVisible());
    EXPECT_EQ(form->editor(QStringLiteral("DESCRICAO"))->property("text").toString(),
              QStringLiteral("VENDA"));
    delete form.data();
    abre(new TFCdCausa); // short registers keep the plain layout
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("RolagemCampos")), nullptr);
}

// The key messages name each register's own entity with its gender.
TEST_F(CadastrosEmpresaTest, MensagensDeChavePorCadastro)
{
    conexao->executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA) VALUES ('01', 'DINHEIRO')"));
    struct Caso
    {
        std::function<shell::TFrmCadastroBasico *()> cria;
        Qt::Key modo;
        const char *chave;
        const char *mensagem;
    };
    const Caso casos[] = {
        {[] { return new TCadFili; }, Qt::Key_F2, "1", "Filial já cadastrada!"},
        {[] { return new TCadForma; }, Qt::Key_F2, "1", "Forma de pagamento já cadastrada!"},
        {[] { return new TCadTipoOP; }, Qt::Key_F5, "9", "Tipo de operação não cadastrado!"},
        {[] { return new TFCdCausa; }, Qt::Key_F3, "4", "Causa não cadastrada!"},
        {[] { return new TCadEst; }, Qt::Key_F2, "sp", "Estado já cadastrado!"}, // typed in lower case
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.mensagem);
        abre(k.cria());
        tecla(k.modo);
        chave(k.chave);
        EXPECT_EQ(mensagens.textos(), QStringList{QString::fromUtf8(k.mensagem)});
        delete form.data();
        mensagens.limpa();
    }
}
