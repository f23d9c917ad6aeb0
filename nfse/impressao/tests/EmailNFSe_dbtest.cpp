// The NFS-e e-mail on a test database over a stand-in e-mail form: who receives which NFS-e, the
// message of each, what is told and that no PDF outlives its message.
#include "nfse/impressao/EmailNFSe.h"
#include "nfse/impressao/tests/NFSeGravadas.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QFile>

namespace {

using teste::NotaGravada;

class TelasTeste : public nfse::ITelasEmailNFSe
{
public:
    bool configurada = true;
    QString recusa; // thrown by the sending when set
    std::vector<nfse::EmailNFSe> enviados;
    QStringList informacoes;
    QList<bool> pdfExistia;

    bool configuracaoPronta() override { return configurada; }
    void envia(const nfse::EmailNFSe &email) override
    {
        pdfExistia << QFile::exists(email.mensagem.anexos.value(0));
        enviados.push_back(email);
        if (!recusa.isEmpty())
            throw shell::ErroNegocio(recusa);
    }
    void informa(const QString &texto) override { informacoes << texto; }
    QStringList resumo() const
    {
        QStringList r;
        for (const nfse::EmailNFSe &e : enviados)
            r << e.mensagem.para + u'|' + e.mensagem.assunto + u'|' +
                     QFileInfo(e.mensagem.anexos.value(0)).fileName();
        return r;
    }
};

class EmailNFSe : public teste::NFSeGravadas
{
protected:
    TelasTeste telas;
    void lote() { nfse::PEnviaEmailNFSe(*cx, S("01"), S("57"), {}, {}, {}, telas); }
    QStringList pdfsNaPasta() const
    {
        return QDir(nfse::FDiretorioXSDNFSe()).entryList({S("*.pdf")}, QDir::Files);
    }
};

TEST_F(EmailNFSe, ABatchOfThreeWithOneTakerWithoutAddressSendsTwo)
{
    nota();
    nota({.numNf = "00000101",
          .numeroNfse = "201300000000124",
          .codigo = "XY99",
          .rps = "2",
          .cliente = "00000008"});
    nota({.numNf = "00000102", .numeroNfse = "201300000000125", .rps = "3", .cliente = "00000009"});
    lote();
    EXPECT_EQ(telas.resumo(),
              (QStringList{S("joao@cadastro.com.br|NFS-e: 201300000000123|nfse_201300000000123.pdf"),
                           S("maria@cadastro.com.br|NFS-e: 201300000000124|nfse_201300000000124.pdf")}));
    EXPECT_EQ(telas.pdfExistia, (QList<bool>{true, true}));
    EXPECT_TRUE(telas.informacoes.isEmpty());
    EXPECT_TRUE(pdfsNaPasta().isEmpty());
    const nfse::EmailNFSe &segundo = telas.enviados.at(1);
    EXPECT_EQ(segundo.mensagem.corpo, nfse::FCorpoEmailTexto(S("MARIA SOUZA"), S("201300000000124"),
                                                             S("https://bhissdigital.pbh.gov.br/nfse"),
                                                             S("11222333000181"), S("XY99")));
    ASSERT_EQ(segundo.mensagem.partes.size(), 2);
    EXPECT_EQ(segundo.mensagem.partes[0].tipo, S("text/plain"));
    EXPECT_EQ(segundo.mensagem.partes[0].texto, S("Este e-mail contém Anexos e HTML"));
    EXPECT_EQ(segundo.mensagem.partes[1].tipo, S("text/html"));
    EXPECT_EQ(segundo.mensagem.partes[1].texto,
              nfse::FCorpoEmailHTML(S("MARIA SOUZA"), S("201300000000124"),
                                    S("https://bhissdigital.pbh.gov.br/nfse"), S("11222333000181"),
                                    S("XY99")));
}

TEST_F(EmailNFSe, TheInvoicesComplementNamesTheTaker)
{
    nota();
    complemento("00000100", "JOAO & FILHOS <LTDA>", "compras@nota.com.br");
    nfse::PEnviaEmailNFSe(*cx, S("01"), {}, S("201300000000123"), S("00000100"), S("A"), telas);
    ASSERT_EQ(telas.resumo(),
              QStringList{S("compras@nota.com.br|NFS-e: 201300000000123|nfse_201300000000123.pdf")});
    const nfse::EmailNFSe &e = telas.enviados.front();
    EXPECT_EQ(e.nome, S("JOAO & FILHOS <LTDA>"));
    // The database's texts are text in the HTML, as written in the plain body.
    EXPECT_TRUE(
        e.mensagem.partes[1].texto.contains(S("<strong>Sr(a) JOAO &amp; FILHOS &lt;LTDA&gt;,</strong>")));
    EXPECT_TRUE(e.mensagem.corpo.contains(S("Sr(a) JOAO & FILHOS <LTDA>,")));
}

TEST_F(EmailNFSe, DatabaseTextsAreEscapedInTheHtml)
{
    nota({.codigo = "A\"B<1>"});
    exec("UPDATE PARANFSE SET PORTALFISCAL = 'https://portal.gov.br/?a=1&b=\"><script>x</script>'");
    nfse::PEnviaEmailNFSe(*cx, S("01"), S("57"), {}, {}, {}, telas);
    ASSERT_EQ(telas.enviados.size(), 1u);
    const QString html = telas.enviados.front().mensagem.partes[1].texto;
    EXPECT_TRUE(html.contains(
        S("<a href=\"https://portal.gov.br/?a=1&amp;b=&quot;&gt;&lt;script&gt;x&lt;/script&gt;\">AQUI</a>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(S("</strong> A&quot;B&lt;1&gt;<br><br>")));
    EXPECT_FALSE(html.contains(S("<script>")));
}

TEST_F(EmailNFSe, WhatIsToldAndWhatIsNot)
{
    nota();
    struct Caso
    {
        const char *descricao, *numero, *numNf, *serie;
        bool configurada;
        QStringList informacoes;
        std::size_t enviados;
    } casos[] = {
        // The invoicing asks while the batch still waits at the city: no number yet.
        {"sem número",
         "",
         "00000100",
         "A",
         true,
         {S("Informe ao menos uma NFS-e a ser enviada por e-mail")},
         0},
        {"sem série",
         "201300000000123",
         "00000100",
         "",
         true,
         {S("Informe ao menos uma NFS-e a ser enviada por e-mail")},
         0},
        {"não gravada", "201300000000999", "00000100", "A", true, {}, 0},
        {"sem servidor", "201300000000123", "00000100", "A", false, {}, 0},
        {"gravada", "201300000000123", "00000100", "A", true, {}, 1},
    };
    for (const Caso &c : casos) {
        TelasTeste t;
        t.configurada = c.configurada;
        nfse::PEnviaEmailNFSe(*cx, S("01"), {}, S(c.numero), S(c.numNf), S(c.serie), t);
        EXPECT_EQ(t.informacoes, c.informacoes) << c.descricao;
        EXPECT_EQ(t.enviados.size(), c.enviados) << c.descricao;
    }
    EXPECT_TRUE(pdfsNaPasta().isEmpty());
}

TEST_F(EmailNFSe, AFailedSendingEndsTheRunAndLeavesNoPdf)
{
    nota();
    nota({.numNf = "00000101", .numeroNfse = "201300000000124", .rps = "2", .cliente = "00000008"});
    telas.recusa = S("Email não foi enviado!");
    lote();
    EXPECT_EQ(telas.enviados.size(), 1u);
    EXPECT_EQ(telas.informacoes, QStringList{S("Email não foi enviado!")});
    EXPECT_TRUE(pdfsNaPasta().isEmpty());
}

TEST_F(EmailNFSe, AnNFSeNumberNamesThePdfByItsDigitsOnly)
{
    nota({.numeroNfse = "../../2013/77"});
    lote();
    EXPECT_EQ(telas.resumo(), QStringList{S("joao@cadastro.com.br|NFS-e: ../../2013/77|nfse_201377.pdf")});
    EXPECT_EQ(telas.pdfExistia, QList<bool>{true});
    EXPECT_TRUE(pdfsNaPasta().isEmpty());
}

} // namespace
