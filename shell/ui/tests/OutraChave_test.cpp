#include "shell/ui/FrmCadastroBasico.h"
#include "tests/support/CadastroTeste.h"
#include "tests/support/FormTeste.h"

#include <QLineEdit>
#include <QPushButton>

using namespace shell;

namespace {

// A product found by its code, or with F7 by its exact description or its reference.
ChaveEncontrada porColuna(db::Conexao &c, const char *coluna, const QString &valor)
{
    const auto r =
        c.consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE %1 = :V").arg(QLatin1String(coluna)),
                    {{QStringLiteral("V"), valor.trimmed()}});
    ChaveEncontrada e;
    if (!r.vazio())
        e.chave = r.primeira().texto(u"CODPROD");
    return e;
}

const DescricaoCadastro &cadastroOutrasChaves()
{
    static const DescricaoCadastro d = teste::sobreProdutos({
        .nomeForm = QStringLiteral("FCadOutraChave"),
        .titulo = QStringLiteral("Cadastro com Outras Chaves"),
        .campos = {{.campo = QStringLiteral("DESCRICAO"),
                    .largura = 40,
                    .rotulo = QStringLiteral("Descrição"),
                    .obrigatorio = true},
                   teste::campoReferencia()},
        // The description's "not found" is the machine's; the reference words its own refusal and
        // warns when found.
        .outrasChaves = {{.campo = QStringLiteral("DESCRICAO"),
                          .dica = QStringLiteral("Para procurar pela referência tecle F7"),
                          .localiza = [](db::Conexao &c,
                                         const QString &v) { return porColuna(c, "DESCRICAO", v); }},
                         {.campo = QStringLiteral("REFERENCIA"),
                          .dica = QStringLiteral("Para procurar pelo código tecle F7"),
                          .localiza =
                              [](db::Conexao &c, const QString &v) {
                                  ChaveEncontrada e = porColuna(c, "REFERENCIA", v);
                                  if (e.chave.isEmpty())
                                      static_cast<Recusa &>(e) =
                                          Recusa::de(QStringLiteral("Referência sem produto.")).limpando();
                                  else
                                      e.avisa(QStringLiteral("Achado pela referência."));
                                  return e;
                              }}},
        .dicaChave = QStringLiteral("Para procurar pela descrição tecle F7"),
    });
    return d;
}

class OutraChaveTest : public teste::FormTeste<TFrmCadastroBasico>
{
protected:
    void SetUp() override
    {
        inicia(banco);
        for (const char *sql :
             {"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES ('000001', 'OLEO', 'R-1')",
              "INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES ('000002', 'GRAXA', 'R-2')"})
            conexao->executar(QLatin1String(sql));
        abre(new TFrmCadastroBasico(&cadastroOutrasChaves()));
    }
    QLineEdit *campo(const char *nome)
    {
        return qobject_cast<QLineEdit *>(form->editor(QLatin1String(nome)));
    }
    QLineEdit *chaveNaTela() { return qobject_cast<QLineEdit *>(form->CampoChave()); }
    QString dica() { return form->painelStatus(1)->text(); }
    void digita(const QString &texto) { QTest::keyClicks(QApplication::focusWidget(), texto); }
    // Where the entry is: the control enabled and focused, the others of the cycle disabled.
    void confereEntrada(QLineEdit *esperado, const QString &textoDica)
    {
        for (QLineEdit *e : {chaveNaTela(), campo("DESCRICAO"), campo("REFERENCIA")})
            EXPECT_EQ(e->isEnabled(), e == esperado) << e->objectName().toStdString();
        EXPECT_TRUE(esperado->hasFocus()) << esperado->objectName().toStdString();
        EXPECT_EQ(dica(), textoDica);
    }
};

} // namespace

TEST_F(OutraChaveTest, DescricaoConfereComOEsquema)
{
    EXPECT_EQ(FVerificaCadastro(*conexao, cadastroOutrasChaves()), QStringList());
}

// F7 moves the key entry of Alteração, Exclusão and Consulta through the other keys and back, each
// with its hint; the mode becomes a Consulta though its name stays; Cancelar ends it all.
TEST_F(OutraChaveTest, F7PercorreAsChavesEVolta)
{
    for (Qt::Key modo : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5}) {
        SCOPED_TRACE(int(modo));
        tecla(modo);
        const QString nome = status();
        confereEntrada(chaveNaTela(), QStringLiteral("Para procurar pela descrição tecle F7"));
        tecla(Qt::Key_F7);
        confereEntrada(campo("DESCRICAO"), QStringLiteral("Para procurar pela referência tecle F7"));
        EXPECT_EQ(form->Modo(), ModoTela::Consulta);
        EXPECT_EQ(status(), nome);
        tecla(Qt::Key_F7);
        confereEntrada(campo("REFERENCIA"), QStringLiteral("Para procurar pelo código tecle F7"));
        tecla(Qt::Key_F7);
        confereEntrada(chaveNaTela(), QStringLiteral("Para procurar pela descrição tecle F7"));
        tecla(Qt::Key_F7);
        form->botao(Botao::Cancelar)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->Modo(), ModoTela::Nenhum);
        EXPECT_EQ(dica(), QString());
        EXPECT_FALSE(campo("DESCRICAO")->isEnabled());
    }
}

// Idle, in Inclusão and in Lista the key has no other: F7 changes nothing.
TEST_F(OutraChaveTest, F7ForaDaEsperaDaChaveNadaFaz)
{
    tecla(Qt::Key_F7);
    EXPECT_EQ(form->Modo(), ModoTela::Nenhum);
    EXPECT_EQ(dica(), QString());
    tecla(Qt::Key_F2);
    ASSERT_TRUE(chaveNaTela()->hasFocus());
    tecla(Qt::Key_F7);
    EXPECT_EQ(form->Modo(), ModoTela::Inclusao);
    EXPECT_TRUE(chaveNaTela()->hasFocus());
    EXPECT_EQ(dica(), QString());
    chave("9");
    ASSERT_TRUE(campo("DESCRICAO")->hasFocus());
    tecla(Qt::Key_F7);
    EXPECT_TRUE(campo("DESCRICAO")->isEnabled());
    EXPECT_TRUE(campo("DESCRICAO")->hasFocus());
    EXPECT_EQ(form->Modo(), ModoTela::Inclusao);
}

// The record found by another key (Enter or Ok) is shown as in Consulta, browsed from there, its
// warnings shown first; none found: the refusal the lookup words, else the machine's, the field
// cleared and the entry kept there.
TEST_F(OutraChaveTest, AchadoPorOutraChaveEMostradoComoConsulta)
{
    struct Caso
    {
        int f7;             // presses of F7 from the key
        const char *valor;  // typed there
        bool porOk;         // confirmed by Ok instead of Enter
        const char *achado; // the code shown; null: refused
        QStringList mensagens;
    };
    const Caso casos[] = {
        {1, "GRAXA", false, "000002", {}},
        {1, "graxa", true, nullptr, {QStringLiteral("Produto não cadastrado!")}},
        {2, "R-1", true, "000001", {QStringLiteral("Achado pela referência.")}},
        {2, "R-9", false, nullptr, {QStringLiteral("Referência sem produto.")}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.valor);
        mensagens.limpa();
        tecla(Qt::Key_F3);
        for (int i = 0; i < k.f7; ++i)
            tecla(Qt::Key_F7);
        QLineEdit *entrada = campo(k.f7 == 1 ? "DESCRICAO" : "REFERENCIA");
        digita(QLatin1String(k.valor));
        if (k.porOk) {
            form->botao(Botao::Ok)->click();
            QCoreApplication::processEvents();
        } else {
            tecla(Qt::Key_Return);
        }
        EXPECT_EQ(mensagens.textos(), k.mensagens);
        if (k.achado) {
            EXPECT_EQ(chaveNaTela()->text(), QLatin1String(k.achado));
            EXPECT_EQ(form->Modo(), ModoTela::Consulta);
            EXPECT_TRUE(form->RegistroSelecionado());
            EXPECT_FALSE(entrada->isEnabled());
            EXPECT_FALSE(chaveNaTela()->isEnabled());
            EXPECT_TRUE(form->botao(Botao::Proximo)->isEnabled());
            EXPECT_TRUE(form->botao(Botao::Alterar)->isEnabled());
            EXPECT_EQ(dica(), QString());
        } else {
            EXPECT_EQ(entrada->text(), QString());
            EXPECT_TRUE(entrada->isEnabled());
            EXPECT_TRUE(entrada->hasFocus());
            EXPECT_FALSE(chaveNaTela()->isEnabled());
        }
        form->botao(Botao::Cancelar)->click();
        QCoreApplication::processEvents();
    }
}

// The layout check knows the other keys: a field not described and a key already taken.
TEST_F(OutraChaveTest, DisposicaoConfereCampoETecla)
{
    DescricaoCadastro d = cadastroOutrasChaves();
    d.outrasChaves.push_back({.campo = QStringLiteral("PRECO")});
    d.teclaOutraChave = 8;
    EXPECT_EQ(FVerificaDisposicao(d),
              (QStringList{QStringLiteral("outra chave PRECO não é campo do cadastro"),
                           QStringLiteral("outra chave: tecla F8 já usada")}));
    d.teclaOutraChave = 13;
    EXPECT_TRUE(FVerificaDisposicao(d).contains(QStringLiteral("outra chave: tecla F13 inexistente")));
    // The Consulta key acts only while idle, so the other keys may share it.
    DescricaoCadastro f5 = cadastroOutrasChaves();
    f5.teclaOutraChave = 5;
    EXPECT_EQ(FVerificaDisposicao(f5), QStringList());
}

// Sharing the Consulta key: idle, F5 starts a Consulta; waiting for the key, it moves the entry. With
// outraChaveNoModo the record found is taken by the mode: Alteração opens it for editing.
TEST_F(OutraChaveTest, NaTeclaDaConsultaEComOModoMantido)
{
    // Static: the form outlives the test's body.
    static const DescricaoCadastro d = [] {
        DescricaoCadastro c = cadastroOutrasChaves();
        c.teclaOutraChave = 5;
        c.outraChaveNoModo = true;
        return c;
    }();
    delete form.data();
    abre(new TFrmCadastroBasico(&d));
    tecla(Qt::Key_F5);
    EXPECT_EQ(form->Modo(), ModoTela::Consulta);
    confereEntrada(chaveNaTela(), QStringLiteral("Para procurar pela descrição tecle F7"));
    tecla(Qt::Key_F5);
    confereEntrada(campo("DESCRICAO"), QStringLiteral("Para procurar pela referência tecle F7"));
    form->botao(Botao::Cancelar)->click();
    QCoreApplication::processEvents();
    tecla(Qt::Key_F3);
    tecla(Qt::Key_F5);
    EXPECT_EQ(form->Modo(), ModoTela::Alteracao);
    digita(QStringLiteral("GRAXA"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(form->Modo(), ModoTela::Alteracao);
    EXPECT_EQ(chaveNaTela()->text(), QStringLiteral("000002"));
    EXPECT_TRUE(campo("DESCRICAO")->isEnabled());
    EXPECT_TRUE(form->botao(Botao::Ok)->isEnabled());
}
