// The selection's letter mode on a test database: the documents of a collection letter, whole-row
// sorting, the letters they give and their e-mail through a loopback SMTP server.
#include "clients/CartasSelecao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/servicos/Email.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <mutex>
#include <thread>

using namespace clientes;

namespace {

class CartasSelecaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cx = banco.conectar();
        for (const char *sql : {
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, EMAIL, ATIVO, CLIBLOQUEADO) VALUES "
                 "('00000001', 'ANA <&> SILVA', 'RUA A', 'ana@exemplo.com.br', 'S', 'N')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO) VALUES ('00000002', 'BETO', "
                 "'S', 'N')",
                 // Open: situations 1, 3 and 5; 2 is settled.
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('01', '99', 'NF3', '00000001', '1', 100, 0, 0, 0, '2026-12-20', '2026-11-01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('01', '99', 'NF1', '00000001', '3', 250, 10, 40, 0, '2026-12-01', '2026-11-01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('01', '99', 'NF2', '00000001', '5', 50, 0, 0, 0, '2026-12-10', '2026-11-01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('01', '99', 'NF4', '00000001', '2', 70, 0, 70, 0, '2026-12-05', '2026-11-01')",
                 "INSERT INTO DOCUREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, SITUACAO, VALORDOCTO, "
                 "VALORDESC, "
                 "VALORPAGO, VALORDEVOL, DT_VENCIMENTO, DT_EMISSAO) VALUES "
                 "('02', '99', 'NF9', '00000002', '1', 30, 0, 0, 0, '2026-12-02', '2026-11-01')",
             })
            cx->executar(QString::fromUtf8(sql));
        k.ativos = Escolha3::Ambos;
        k.bloqueados = Escolha3::Ambos;
    }

    std::vector<LinhaCarta> documentos(PeriodoCartas p)
    {
        const QDate hoje(2026, 12, 28);
        std::vector<shell::Aviso> avisos;
        EXPECT_EQ(FCompletaPeriodoCarta(p.vencimentoIni, p.vencimentoFim, hoje, 0, avisos), S(""));
        EXPECT_EQ(FCompletaPeriodoCarta(p.emissaoIni, p.emissaoFim, hoje, 0, avisos), S(""));
        EXPECT_TRUE(avisos.empty());
        shell::Sessao sessao;
        sessao.CodEmpresaAtual = QStringLiteral("01");
        return FCarregaDocumentosCarta(*cx, PMontaSelecao(k), p, sessao);
    }

    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx;
    CriteriosSelecao k;
};

TEST(PeriodoCarta, DatasEmBrancoECompletadas)
{
    struct Caso
    {
        const char *ini, *fim, *iniEsperado, *fimEsperado, *mensagem;
    };
    const QDate mov(2026, 12, 28);
    for (const Caso &c : std::initializer_list<Caso>{
             {"", "", "01/01/1901", "28/12/2026", ""},
             {"  /  /    ", "  /  /    ", "01/01/1901", "28/12/2026", ""},
             {"01/12/2026", "", "01/12/2026", "28/12/2026", ""},
             {"31/02/2026", "", "", "", "Data inválida."},
             {"10/12/2026", "09/12/2026", "10/12/2026", "", "Data final não pode ser menor que a inicial."},
         }) {
        QString ini = S(c.ini), fim = S(c.fim);
        std::vector<shell::Aviso> avisos;
        EXPECT_EQ(FCompletaPeriodoCarta(ini, fim, mov, 0, avisos), S(c.mensagem)) << c.ini << ".." << c.fim;
        EXPECT_TRUE(avisos.empty()) << c.ini;
        EXPECT_EQ(ini, S(c.iniEsperado)) << c.ini;
        if (!QString(S(c.mensagem)).startsWith(u"Data inv")) {
            EXPECT_EQ(fim, S(c.fimEsperado)) << c.fim;
        }
    }
}

TEST_F(CartasSelecaoTest, DocumentosEmAbertoDaFilialNoPeriodo)
{
    std::vector<LinhaCarta> l = documentos({});
    ASSERT_EQ(l.size(), 3u); // NF4 settled, NF9 of branch 02
    EXPECT_EQ(l[0].documento, S("NF1"));
    EXPECT_EQ(l[1].documento, S("NF2"));
    EXPECT_EQ(l[2].documento, S("NF3"));
    EXPECT_EQ(l[0].valor, D("200"));
    EXPECT_FALSE(l[0].marcada);
    EXPECT_EQ(l[0].situacao, S("3"));

    PeriodoCartas todas;
    todas.todasFiliais = true;
    todas.porDocumento = true;
    l = documentos(todas);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3].documento, S("NF9")); // client by client, in the selection's order
    EXPECT_EQ(l[3].empresa, S("02"));

    PeriodoCartas ate;
    ate.vencimentoFim = S("05/12/2026");
    l = documentos(ate);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].documento, S("NF1"));
}

TEST_F(CartasSelecaoTest, OrdenarLevaALinhaInteira)
{
    PeriodoCartas todas;
    todas.todasFiliais = true;
    std::vector<LinhaCarta> l = documentos(todas);
    ASSERT_EQ(l.size(), 4u);
    std::map<QString, std::pair<QString, QString>> antes;
    for (const LinhaCarta &x : l)
        antes[x.documento] = {x.situacao, x.empresa};
    POrdenaLinhasCarta(l, true, 3); // due date
    QStringList ordem;
    for (const LinhaCarta &x : l) {
        ordem << x.documento;
        EXPECT_EQ(antes[x.documento], std::make_pair(x.situacao, x.empresa)) << x.documento.toStdString();
    }
    EXPECT_EQ(ordem, (QStringList{S("NF1"), S("NF9"), S("NF2"), S("NF3")}));
    POrdenaLinhasCarta(l, true, 6); // value, as a number: 30 < 50 < 100 < 200
    EXPECT_EQ(l.front().documento, S("NF9"));
    EXPECT_EQ(l.back().documento, S("NF1"));
}

TEST_F(CartasSelecaoTest, CobrancaUmaCartaComTodosOsDocumentosDoCliente)
{
    std::vector<LinhaCarta> l = documentos({});
    for (LinhaCarta &x : l)
        x.marcada = true;
    EXPECT_EQ(FQuantidadeMarcadas(l), 3);
    EXPECT_EQ(FTotalMarcadas(l), D("350"));
    l[1].marcada = false;
    EXPECT_EQ(FTotalMarcadas(l), D("300"));
    l[1].marcada = true;

    const QStringList modelo{S("Prezado(a) $NOME,"), S("$DOCUMENTO $DTVENCIMENTO $VALORORIG $NOVOVALOR"),
                             S("Total: $TOTNOVOVALOR"), S("$NOME deve $VALORORIG")};
    // Every document due after the working date: no interest, the new value is the original.
    const std::vector<Carta> cartas =
        FMontaCartas(*cx, l, true, modelo, {S("$CODCLIENTE")}, QDate(2026, 12, 28), QDate(2026, 11, 30));
    ASSERT_EQ(cartas.size(), 1u);
    const Carta &c = cartas[0];
    EXPECT_EQ(c.email, S("ana@exemplo.com.br"));
    const QStringList esperado{
        S("Prezado(a) ANA <&> SILVA,"),
        S("NF1             01/12/2026     200,00     200,00"),
        S("NF2             10/12/2026      50,00      50,00"),
        S("NF3             20/12/2026     100,00     100,00"),
        S("Total:     350,00"),
        S("ANA <&> SILVA deve $VALORORIG"),
    };
    EXPECT_EQ(c.corpo, esperado) << c.corpo.join(u'|').toStdString();
    EXPECT_EQ(c.rodape, QStringList{S("00000001")});
}

TEST_F(CartasSelecaoTest, SimplesUmaCartaPorClienteMarcado)
{
    std::vector<LinhaCarta> l = FCarregaClientesCarta(*cx, PMontaSelecao(k));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_TRUE(l[0].marcada && l[1].marcada);
    const std::vector<Carta> cartas = FMontaCartas(*cx, l, false, {S("Cara $NOME, $DOCUMENTO")}, {},
                                                   QDate(2026, 12, 28), QDate(2026, 12, 28));
    ASSERT_EQ(cartas.size(), 2u);
    EXPECT_EQ(cartas[1].corpo, QStringList{S("Cara BETO, $DOCUMENTO")});
    EXPECT_TRUE(cartas[1].email.isEmpty());
}

// A minimal SMTP server on loopback for one connection: stores the DATA it gets.
class ServidorSmtpMinimo
{
public:
    ServidorSmtpMinimo()
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_escuta, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_escuta, 4);
        socklen_t n = sizeof a;
        ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&a), &n);
        porta = ntohs(a.sin_port);
        m_linha = std::thread([this] { atende(); });
    }
    ~ServidorSmtpMinimo()
    {
        ::shutdown(m_escuta, SHUT_RDWR);
        ::close(m_escuta);
        if (m_linha.joinable())
            m_linha.join();
    }
    QByteArray recebido()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_dados;
    }
    int porta = 0;

private:
    void atende()
    {
        timeval espera{10, 0};
        const int s = ::accept(m_escuta, nullptr, nullptr);
        if (s < 0)
            return;
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        auto envia = [&](const char *t) { (void)!::write(s, t, strlen(t)); };
        envia("220 teste\r\n");
        QByteArray buffer;
        bool dados = false;
        char b[4096];
        for (;;) {
            const ssize_t n = ::read(s, b, sizeof b);
            if (n <= 0)
                break;
            buffer.append(b, int(n));
            if (dados) {
                const qsizetype fim = buffer.indexOf("\r\n.\r\n");
                if (fim < 0)
                    continue;
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_dados += buffer.left(fim);
                }
                buffer.remove(0, fim + 5);
                dados = false;
                envia("250 ok\r\n");
            }
            qsizetype fimLinha;
            while (!dados && (fimLinha = buffer.indexOf("\r\n")) >= 0) {
                const QByteArray cmd = buffer.left(fimLinha).toUpper();
                buffer.remove(0, fimLinha + 2);
                if (cmd.startsWith("EHLO"))
                    envia("250-teste\r\n250 8BITMIME\r\n");
                else if (cmd.startsWith("DATA")) {
                    envia("354 fim com .\r\n");
                    dados = true;
                } else if (cmd.startsWith("QUIT")) {
                    envia("221 tchau\r\n");
                    ::close(s);
                    return;
                } else
                    envia("250 ok\r\n");
            }
        }
        ::close(s);
    }
    int m_escuta = -1;
    std::thread m_linha;
    std::mutex m_mutex;
    QByteArray m_dados;
};

TEST_F(CartasSelecaoTest, EmailLevaACartaEmHtmlEAvisaQuemNaoTemEmail)
{
    std::vector<LinhaCarta> l = FCarregaClientesCarta(*cx, PMontaSelecao(k));
    const std::vector<Carta> cartas = FMontaCartas(*cx, l, false, {S("Cara $NOME,"), S("pague até 05/01.")},
                                                   {}, QDate(2026, 12, 28), QDate(2026, 12, 28));
    ServidorSmtpMinimo servidor;
    shell::ConfiguracaoEmail cfg;
    cfg.de = S("posto@exemplo.com.br");
    cfg.servidorSmtp = QStringLiteral("127.0.0.1:%1").arg(servidor.porta);
    cfg.autenticado = false;
    QStringList anexos;
    const bool todos = PEnviaCartasEmail(
        cartas, S("Segue a carta."),
        [&](const QString &para, const QString &assunto, const QString &corpo, const QString &anexo) {
            anexos << anexo;
            EXPECT_TRUE(QFile::exists(anexo));
            EXPECT_EQ(QFile::permissions(QFileInfo(anexo).path()) & (QFile::ReadOther | QFile::ReadGroup),
                      QFile::Permissions{});
            shell::MensagemEmail m{para, assunto, corpo, {anexo}};
            return shell::enviaEmailSmtp(cfg, m).enviado();
        });
    EXPECT_FALSE(todos); // BETO has no e-mail
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(QFileInfo(anexos[0]).fileName(), S("Carta_ANA_____SILVA.html"));
    EXPECT_FALSE(QFile::exists(anexos[0])); // the private folder is gone
    const QByteArray msg = servidor.recebido();
    EXPECT_TRUE(msg.contains("ana@exemplo.com.br")) << msg.left(800).toStdString();
    EXPECT_TRUE(msg.contains("Carta_ANA_____SILVA.html"));
    // The attachment is the escaped letter inside <pre>.
    const qsizetype b64 = msg.indexOf("Carta_ANA_____SILVA.html");
    const QByteArray resto = msg.mid(b64);
    const qsizetype ini = resto.indexOf("\r\n\r\n");
    const QByteArray corpo =
        QByteArray::fromBase64(resto.mid(ini + 4, resto.indexOf("\r\n--", ini) - ini - 4));
    EXPECT_TRUE(corpo.contains("<pre>")) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("Cara ANA &lt;&amp;&gt; SILVA,"));

    // Handed to the desktop's mail client, which reads the attachment later: the file stays.
    QString entregue;
    PEnviaCartasEmail(
        cartas, S(""),
        [&](const QString &, const QString &, const QString &, const QString &anexo) {
            entregue = anexo;
            return true;
        },
        true);
    EXPECT_TRUE(QFile::exists(entregue));
    QDir(QFileInfo(entregue).path()).removeRecursively();
}

} // namespace
