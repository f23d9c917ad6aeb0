// A pending batch taken to the city by one station at a time: a second station finds it claimed and is
// told so, a claim left behind lapses, and the claim goes once the send ends, well or not.
#include "nfe/servicos/AtualizarNFe.h"
#include "nfse/ConsultaLoteNFSe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "shell/nucleo/ErroNegocio.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/ProcessosFilhos.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace nfse;

namespace {

// How long the stand-in city takes to answer a send: long enough for the stations to meet.
int &demoraEnvioMs()
{
    static int ms = 0;
    return ms;
}
QString &falhaEnvio()
{
    static QString f;
    return f;
}

// Each send is written down (ENVIOS_NFSE, made by the test) before the city "answers" it issued.
class CidadeLenta : public TClassGeraXMLNFSe
{
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;
    void PReenviaLote(int lote) override
    {
        Conexao.executar(S("INSERT INTO ENVIOS_NFSE (LOTE, TIPO) VALUES (:L, 'E')"),
                         {{S("L"), std::int64_t(lote)}});
        QThread::msleep(std::uint64_t(demoraEnvioMs()));
        if (!falhaEnvio().isEmpty())
            throw shell::ErroNegocio(falhaEnvio());
        Conexao.executar(S("UPDATE LOTENFSE SET STATUS = '5' WHERE LOTE = :L"),
                         {{S("L"), std::int64_t(lote)}});
    }
};

// The city's generator and its folders, for the process that runs it.
struct CidadeInstalada
{
    QTemporaryDir pastas;
    CidadeInstalada()
    {
        const QString dados = pastas.filePath(S("dados")), xsd = pastas.filePath(S("xsd")),
                      programas = pastas.filePath(S("programas"));
        for (const QString &p : {dados, xsd, programas})
            QDir().mkpath(p);
        for (const QString &f : nfe::FArquivosXsdPrefeitura(0)) {
            QFile a(xsd + u'/' + f);
            EXPECT_TRUE(a.open(QIODevice::WriteOnly));
        }
        definePastasNFSe({dados, xsd, programas});
        registraGeradorNFSe(RegraNFSe::ABRASF, [](db::Conexao &c, const QString &e) {
            return std::unique_ptr<TClassGeraXMLNFSe>(std::make_unique<CidadeLenta>(c, e));
        });
        demoraEnvioMs() = 0;
        falhaEnvio().clear();
    }
    ~CidadeInstalada()
    {
        registraGeradorNFSe(RegraNFSe::ABRASF, {});
        definePastasNFSe({});
    }
};

shell::Sessao sessao()
{
    shell::Sessao s;
    s.CodEmpresaAtual = S("01");
    s.UsuarioAtual = S("JOSE");
    return s;
}

// Batch 8, one RPS recorded and never confirmed by the city: it goes again from "Status NFS-e".
void loteSemProtocolo(db::Conexao &cx)
{
    cx.executarDireto(S("CREATE TABLE ENVIOS_NFSE (LOTE INTEGER, TIPO CHAR(1))"));
    cx.executar(S("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA) VALUES ('01', 0)"));
    cx.executar(S("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS, DT_CRIACAO) VALUES ('01', 8, 1, "
                  "'2027-01-01')"));
    cx.executar(S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) VALUES "
                  "('01', 8, '3', 'A', '1', '0')"));
}

QString reserva(db::Conexao &cx)
{
    return teste::linhasTexto(cx, S("SELECT COALESCE(ESTACAOENVIO, '-') FROM COMPLNFSE WHERE LOTE = 8"))
        .value(0);
}

} // namespace

// Another station's claim: a fresh one refuses with its name, one older than a send can last is taken
// over; the claim taken is cleared when the send ends, failed or not.
TEST(ConsultaLoteNFSeReserva, OutraEstacaoRecusadaReservaAntigaRetomada)
{
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    const CidadeInstalada cidade;
    loteSemProtocolo(*cx);
    struct Caso
    {
        const char *nome;
        int minutosAtras;
        QString falha, erro;
        int envios;
    };
    const std::vector<Caso> casos = {
        {"reserva recente de outra estação",
         1,
         {},
         S("O lote 8 está sendo enviado por outra estação (CAIXA2).\rAguarde e consulte o lote novamente "
           "dentro de alguns minutos."),
         0},
        {"reserva esquecida há 20 minutos", 20, S("Não houve comunicação com a prefeitura."),
         S("Não houve comunicação com a prefeitura."), 1},
        {"sem reserva", -1, {}, {}, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        cx->executar(S("DELETE FROM ENVIOS_NFSE"));
        if (c.minutosAtras >= 0)
            cx->executar(
                S("UPDATE COMPLNFSE SET ESTACAOENVIO = 'CAIXA2', DT_INICIOENVIO = DATEADD(:M MINUTE TO "
                  "CURRENT_TIMESTAMP) WHERE LOTE = 8"),
                {{S("M"), std::int64_t(-c.minutosAtras)}});
        falhaEnvio() = c.falha;
        EXPECT_EQ(teste::erroDe([&] { FConsultaLotePendenteNFSe(*cx, sessao(), 8); }), c.erro);
        EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ENVIOS_NFSE")).value(0),
                  QString::number(c.envios));
        EXPECT_EQ(reserva(*cx), c.envios ? S("-") : S("CAIXA2"));
    }
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT STATUS FROM LOTENFSE WHERE LOTE = 8")), QStringList{S("5")});
}

// A station resending batch 8 from "Status NFS-e", as several do at the same moment.
TEST(ConsultaLoteNFSeConcorrente, ProcessoFilho)
{
    TESTE_SO_COMO_FILHO_DE("ConsultaLoteNFSeConcorrente.TresEstacoesReenviamOMesmoLote");
    auto cx = teste::conexaoDoFilho();
    const CidadeInstalada cidade;
    demoraEnvioMs() = 3000;
    try {
        FConsultaLotePendenteNFSe(*cx, sessao(), 8);
    } catch (const shell::ErroNegocio &e) {
        // Taken by another station, or already settled by it: either way not sent from here.
        const bool outraEnviando = e.texto().startsWith(S("O lote 8 está sendo enviado por outra estação"));
        const bool jaResolvido = e.texto() == S("O lote 8 não está pendente (NFS-e gravada).");
        EXPECT_TRUE(outraEnviando || jaResolvido) << e.texto().toStdString();
        if (outraEnviando)
            cx->executar(S("INSERT INTO ENVIOS_NFSE (LOTE, TIPO) VALUES (8, 'R')"));
    }
}

TEST(ConsultaLoteNFSeConcorrente, TresEstacoesReenviamOMesmoLote)
{
    TESTE_SO_PELO_SERVIDOR();
    teste::BancoTeste banco;
    auto cx = banco.conectar();
    loteSemProtocolo(*cx);
    teste::rodaFilhos(S("ConsultaLoteNFSeConcorrente.ProcessoFilho"), banco.parametros().banco, 3, 1);
    // One send reached the city; the others were told the batch was being sent (or, arriving after it
    // ended, that it was settled).
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ENVIOS_NFSE WHERE TIPO = 'E'")),
              QStringList{S("1")});
    EXPECT_GE(
        teste::linhasTexto(*cx, S("SELECT COUNT(*) FROM ENVIOS_NFSE WHERE TIPO = 'R'")).value(0).toInt(), 1);
    EXPECT_EQ(teste::linhasTexto(*cx, S("SELECT STATUS FROM LOTENFSE WHERE LOTE = 8")), QStringList{S("5")});
    EXPECT_EQ(reserva(*cx), S("-"));
}
