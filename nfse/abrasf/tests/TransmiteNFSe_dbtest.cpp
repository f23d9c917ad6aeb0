// The ABRASF transmitter on a test database with a stand-in for the NFS-e signer: the verb per city,
// certificate and batch size, the repeated runs while the city does not answer, the stored answer,
// the processor asked, and no work file left behind.
#include "nfse/FuncoesNFSe.h"
#include "nfse/abrasf/TransmiteNFSe.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nfse;

namespace {

// Honours the signer's contract: Verb Url Header Request Answer, the two secrets on its input, the
// answer file written only when the city answered, a failure printed after "Erro Simplificado:".
// Its file "modo" says what the city does: "responde", "mudo" (no answer), "rede" (the way to the city
// failed) or "falha" (the signer's own failure).
const char *kAssinador =
    "#!/bin/sh\n"
    "read senha\n"
    "read proxy\n"
    "d=\"$(dirname \"$0\")\"\n"
    "ini=\"$(dirname \"$4\")/KVZ_NFSe.ini\"\n"
    "grep -q s3nha \"$ini\" && { echo 'Erro Simplificado: senha no ini'; exit 1; }\n"
    "echo \"$1 $2 $(basename \"$4\") $senha $proxy $(grep arquivosXSD.rps \"$ini\")\" >> \"$d/chamadas\"\n"
    "case \"$(cat \"$d/modo\")\" in\n"
    "responde) cp \"$d/resposta.xml\" \"$5\"; r=\"${5%.xml}\"; touch \"$r.assinado-rps.assinado-lote.xml\" "
    "\"$r.assinado-rps.xml\"; echo ok ;;\n"
    "mudo) echo sem resposta ;;\n"
    "rede) echo 'Erro Simplificado: Sem conexao com o WebService'; exit 3 ;;\n"
    "*) echo 'Erro Simplificado: Certificado nao encontrado'; exit 1 ;;\n"
    "esac\n";

const char *kRespostaRio =
    "<EnviarLoteRpsResposta xmlns=\"http://notacarioca.rio.gov.br/WSNacional/XSD/1/ABRASF/arquivos/"
    "nfse_pcrj_v01.xsd\"><Protocolo>0012/ABRASF/arquivos</Protocolo></EnviarLoteRpsResposta>";

struct Processador : IProcessaRetornoNFSeBH
{
    QStringList chamadas;
    QString cancelamento; // the answer file's text as the processor saw it
    void PProcessaRetornoEnvioLote(int lote) override { chamadas << S("EnvioLote %1").arg(lote); }
    void PProcessaRetornoGerarNFSe(int lote) override { chamadas << S("GerarNFSe %1").arg(lote); }
    void PProcessaRetornoConsultaLote(int lote) override { chamadas << S("ConsultaLote %1").arg(lote); }
    void PProcessaRetornoConsultaSituacao(int lote) override
    {
        chamadas << S("ConsultaSituacao %1").arg(lote);
    }
    void PProcessaRetornoCancelamento(const QString &numeroNFSe, const QString &numNF, const QString &arquivo,
                                      const QString &serieNF) override
    {
        chamadas << S("Cancelamento %1 %2 %3").arg(numeroNFSe, numNF, serieNF);
        cancelamento = FCarregaArquivo(arquivo);
    }
};

class TransmiteNFSeBH : public ::testing::Test
{
protected:
    QTemporaryDir pastas;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    QString programas, trabalho;
    Processador processador;
    std::vector<int> esperas;
    ConfiguracaoAssinadorNFSe configuracao;

    void SetUp() override
    {
        const QString dados = pastas.filePath(S("dados")), xsd = pastas.filePath(S("xsd"));
        programas = pastas.filePath(S("programas"));
        trabalho = pastas.filePath(S("xsd/trabalho"));
        for (const QString &p : {dados, xsd, programas, trabalho})
            QDir().mkpath(p);
        definePastasNFSe({dados, xsd, programas});
        QFile s(FExecutavelAssinadorNFSe());
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(kAssinador);
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        s.close();
        modo("responde");
        resposta("<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>");
        configuracao.ini.nomeCertificado = S("POSTO TESTE");
        configuracao.ini.tipoNota = S("BH");
        configuracao.segredos.senhaCertificado = S("s3nha");
        configuracao.segredos.senhaProxy = S("pr0xy");
        exec("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, URLWSPRODUCAO, URLWSHOMOLOGACAO) "
             "VALUES ('01', 0, '1', 'https://prd.exemplo/ws', 'https://hom.exemplo/ws')");
    }
    void TearDown() override { definePastasNFSe({}); }
    void exec(const char *sql) { cx->executar(S(sql)); }
    void grava(const QString &nome, const QByteArray &texto)
    {
        QFile f(QDir(programas).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    void modo(const char *m) { grava(S("modo"), m); }
    void resposta(const char *xml) { grava(S("resposta.xml"), xml); }
    QStringList chamadas()
    {
        const QString arquivo = QDir(programas).filePath(S("chamadas"));
        const QString t = QFileInfo::exists(arquivo) ? FCarregaArquivo(arquivo) : QString();
        return t.split(u'\n', Qt::SkipEmptyParts);
    }
    // Batch Lote of Quantidade RPS, each at Status, recorded for environment Ambiente.
    void lote(int numero, int quantidade, const char *status = "1", const char *ambiente = "1")
    {
        cx->executar(
            S("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS, LOTERPSASSINADO) VALUES ('01', "
              ":L, :Q, '<EnviarLoteRpsEnvio/>')"),
            {{S("L"), std::int64_t(numero)}, {S("Q"), std::int64_t(quantidade)}});
        for (int i = 1; i <= quantidade; ++i)
            cx->executar(
                S("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, "
                  "SERIENF, NUMERONFSE, CODCLIENTE, TIPOAMBIENTE) VALUES ('01', :L, :N, '00001', '1', "
                  ":S, :NF, 'A', :NFSE, '00000007', :A)"),
                {{S("L"), std::int64_t(numero)},
                 {S("N"), QString::number(i)},
                 {S("S"), S(status)},
                 {S("NF"), QString::number(100 + i).rightJustified(8, u'0')},
                 {S("NFSE"), QString::number(9000 + i)},
                 {S("A"), S(ambiente)}});
    }
    std::unique_ptr<TClassTransmiteNFSeBH> transmissor()
    {
        return std::make_unique<TClassTransmiteNFSeBH>(*cx, S("01"), trabalho, configuracao, processador,
                                                       [this](int ms) { esperas.push_back(ms); });
    }
    QString retornoGravado(int numero)
    {
        return cx
            ->consultar(S("SELECT RETORNOXML FROM COMPLNFSE WHERE LOTE = :L"),
                        {{S("L"), std::int64_t(numero)}})
            .primeira()
            .texto(u"RETORNOXML");
    }
    // Only the signer's ini may stay in the work folder (the generator removes it with the folder).
    QStringList sobras() const
    {
        QStringList l = QDir(trabalho).entryList(QDir::Files);
        l.removeAll(S("KVZ_NFSe.ini"));
        return l;
    }
};

TEST_F(TransmiteNFSeBH, EnvioEscolheOVerboPelaCidadeCertificadoETamanho)
{
    struct Caso
    {
        int prefeitura;
        bool a3;
        int quantidade;
        const char *verbo, *processamento, *xsd;
    };
    const Caso casos[] = {
        {0, false, 2, "enviarps", "GerarNFSe", "xmldsig-core-schema.xsd"},
        {0, false, 3, "enviarps", "GerarNFSe", "xmldsig-core-schema.xsd"},
        {0, true, 2, "enviocompleto", "GerarNFSe", "xmldsig-core-schema.xsd"},
        {0, false, 4, "envialoterps", "EnvioLote", "xmldsig-core-schema.xsd"},
        {2, false, 2, "enviocompleto", "EnvioLote",
         "xmldsig-core-schema_v01.xsd;tipos_nfse_v01.xsd;nfse_pcrj_v01.xsd"},
    };
    int numero = 10;
    for (const Caso &c : casos) {
        ++numero;
        SCOPED_TRACE(
            (c.verbo + S(" prefeitura %1 quantidade %2").arg(c.prefeitura).arg(c.quantidade)).toStdString());
        cx->executar(S("UPDATE PARANFSE SET PREFEITURA = :P, CERTIFICADOA3 = :A"),
                     {{S("P"), std::int64_t(c.prefeitura)}, {S("A"), c.a3 ? S("S") : S("N")}});
        QFile::remove(QDir(programas).filePath(S("chamadas")));
        processador.chamadas.clear();
        lote(numero, c.quantidade);
        EXPECT_TRUE(transmissor()->FEnviaLote(numero));
        EXPECT_EQ(chamadas(), QStringList{S("%1 https://prd.exemplo/ws temp_envio_loterps_%2.xml s3nha pr0xy "
                                            "arquivosXSD.rps=%3")
                                              .arg(c.verbo)
                                              .arg(numero)
                                              .arg(c.xsd)});
        EXPECT_EQ(processador.chamadas, QStringList{S("%1 %2").arg(c.processamento).arg(numero)});
        EXPECT_EQ(retornoGravado(numero),
                  S("<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>"));
        EXPECT_EQ(sobras(), QStringList());
        EXPECT_TRUE(esperas.empty());
    }
}

TEST_F(TransmiteNFSeBH, RespostaDoRioGravadaComONamespaceDasLeituras)
{
    exec("UPDATE PARANFSE SET PREFEITURA = 2");
    resposta(kRespostaRio);
    lote(7, 1);
    transmissor()->FEnviaLote(7);
    // The namespace loses the path; the city's text keeps it.
    EXPECT_EQ(retornoGravado(7),
              S("<EnviarLoteRpsResposta xmlns=\"http://notacarioca.rio.gov.br/WSNacional/XSD/1/"
                "nfse_pcrj_v01.xsd\"><Protocolo>0012/ABRASF/arquivos</Protocolo>"
                "</EnviarLoteRpsResposta>"));
    EXPECT_EQ(TClassTransmiteNFSe::FRemoveCaminhoABRASF(S(
                  "<a xmlns:x='http://h/ABRASF/arquivos/n.xsd' b=\"/ABRASF/arquivos\">/ABRASF/arquivos</a>")),
              S("<a xmlns:x='http://h/n.xsd' b=\"/ABRASF/arquivos\">/ABRASF/arquivos</a>"));
}

TEST_F(TransmiteNFSeBH, SemRespostaDezExecucoesEDepoisAviso)
{
    // Only a failure on the way to the city is run again; the signer's own failure ends at once, with
    // its reason, as one the city never saw.
    struct Caso
    {
        const char *modo;
        const char *mensagem;
        int execucoes;
        bool incerto;
    } casos[] = {
        {"mudo", "Não houve comunicação com a prefeitura.", TClassTransmiteNFSeBH::kExecucoes, true},
        {"rede", "Não houve comunicação com a prefeitura.\rSem conexao com o WebService",
         TClassTransmiteNFSeBH::kExecucoes, true},
        {"falha", "Certificado nao encontrado", 1, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        modo(c.modo);
        QFile::remove(QDir(programas).filePath(S("chamadas")));
        esperas.clear();
        exec("DELETE FROM LOTENFSE");
        exec("DELETE FROM COMPLNFSE");
        lote(3, 2);
        bool incerto = false;
        try {
            transmissor()->FEnviaLote(3);
            ADD_FAILURE() << "enviou";
        } catch (const ErroEnvioIncerto &e) {
            incerto = true;
            EXPECT_EQ(e.texto(), S("Ao transmitir o lote, o seguinte erro foi encontrado: ") + S(c.mensagem));
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Ao transmitir o lote, o seguinte erro foi encontrado: ") + S(c.mensagem));
        }
        EXPECT_EQ(incerto, c.incerto);
        EXPECT_EQ(chamadas().size(), c.execucoes);
        EXPECT_EQ(esperas, std::vector<int>(c.execucoes - 1, 15000));
        EXPECT_TRUE(processador.chamadas.isEmpty());
        EXPECT_TRUE(retornoGravado(3).isEmpty());
        EXPECT_EQ(sobras(), QStringList());
    }
}

TEST_F(TransmiteNFSeBH, RespostaJaPresenteNaoExecutaOAssinador)
{
    lote(4, 1);
    QFile::copy(QDir(programas).filePath(S("resposta.xml")),
                QDir(trabalho).filePath(S("temp_retorno_loterps_4.xml")));
    transmissor()->FEnviaLote(4);
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_EQ(processador.chamadas, QStringList{S("GerarNFSe 4")});
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(TransmiteNFSeBH, RecusasAntesDeExecutar)
{
    lote(5, 2, "5");
    exec("UPDATE LOTENFSE SET STATUS = '2' WHERE NUMERORPS = '2'");
    lote(6, 1, "1", "2");
    exec("UPDATE PARANFSE SET URLWSHOMOLOGACAO = NULL");
    struct Caso
    {
        int lote;
        const char *mensagem;
    };
    const Caso casos[] = {
        {5, "Nenhum lote de RPS a ser transmitido!"},
        {6, "A URL do WebService correspondente ao Tipo de Ambiente está vazia!"},
        {99, "Ao pesquisar o ambiente em que o lote foi/será emitido, não foi possível encontrar o registro "
             "especificado!"},
    };
    for (const Caso &c : casos) {
        try {
            transmissor()->FEnviaLote(c.lote);
            ADD_FAILURE() << c.lote;
        } catch (const ErroEnvioIncerto &) {
            ADD_FAILURE() << "nada foi enviado: " << c.lote;
        } catch (const shell::ErroNegocio &e) {
            EXPECT_EQ(e.texto(), S("Ao transmitir o lote, o seguinte erro foi encontrado: ") + S(c.mensagem));
        }
    }
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_EQ(sobras(), QStringList());
}

TEST_F(TransmiteNFSeBH, Consultas)
{
    lote(8, 4, "2");
    const QString pedido = QDir(trabalho).filePath(S("consulta_8.xml"));
    PSalvaArquivo(pedido, S("<ConsultarLoteRpsEnvio/>"));
    EXPECT_TRUE(transmissor()->FConsultaLoteRPS(8, pedido));
    EXPECT_TRUE(transmissor()->FConsultaSituacaoLote(8, pedido));
    EXPECT_EQ(chamadas(),
              (QStringList{S("consultalote https://prd.exemplo/ws consulta_8.xml s3nha pr0xy "),
                           S("consultasituacao https://prd.exemplo/ws consulta_8.xml s3nha pr0xy ")}));
    EXPECT_EQ(processador.chamadas, (QStringList{S("ConsultaLote 8"), S("ConsultaSituacao 8")}));
    EXPECT_FALSE(QFileInfo::exists(QDir(trabalho).filePath(S("temp_resposta_lote_8.xml"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(trabalho).filePath(S("temp_resposta_sit_8.xml"))));

    // Failures carry the operation's prefix; nothing is processed.
    processador.chamadas.clear();
    modo("falha");
    try {
        transmissor()->FConsultaLoteRPS(8, pedido);
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Erro ao Consultar Lote: Certificado nao encontrado"));
    }
    modo("mudo");
    try {
        transmissor()->FConsultaSituacaoLote(8, pedido);
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_TRUE(e.texto().startsWith(
            S("Erro ao Consultar situação do Lote: O arquivo de RETORNO não foi localizado.\rEste erro")))
            << e.texto().toStdString();
    }
    EXPECT_TRUE(processador.chamadas.isEmpty());
}

TEST_F(TransmiteNFSeBH, Cancelamento)
{
    lote(9, 1, "5");
    resposta("<CancelarNfseResposta/>");
    const QString pedido = QDir(trabalho).filePath(S("cancela_9001.xml"));
    PSalvaArquivo(pedido, S("<CancelarNfseEnvio/>"));
    for (const bool a3 : {false, true}) {
        SCOPED_TRACE(a3);
        cx->executar(S("UPDATE PARANFSE SET CERTIFICADOA3 = :A"), {{S("A"), a3 ? S("S") : S("N")}});
        QFile::remove(QDir(programas).filePath(S("chamadas")));
        processador.chamadas.clear();
        processador.cancelamento.clear();
        EXPECT_TRUE(transmissor()->FCancelaNFSe(S("9001"), S("00000101"), S("A"), pedido));
        EXPECT_EQ(chamadas(), QStringList{S("%1 https://prd.exemplo/ws cancela_9001.xml s3nha pr0xy "
                                            "arquivosXSD.rps=xmldsig-core-schema.xsd")
                                              .arg(a3 ? S("cancelamentocompleto") : S("cancela"))});
        EXPECT_EQ(processador.chamadas, QStringList{S("Cancelamento 9001 00000101 A")});
        EXPECT_EQ(processador.cancelamento, S("<CancelarNfseResposta/>"));
        EXPECT_FALSE(QFileInfo::exists(QDir(trabalho).filePath(S("temp_resposta_sit_9001.xml"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(trabalho).filePath(S("KVZ_NFSe.ini"))));
    }
    modo("falha");
    try {
        transmissor()->FCancelaNFSe(S("9001"), S("00000999"), S("A"), pedido);
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(),
                  S("Erro ao solicitar cancelamento de NFS-e: Ao pesquisar o ambiente em que a nota "
                    "foi/será emitida, não foi possível encontrar o registro especificado!"));
    }
    try {
        transmissor()->FCancelaNFSe(S("9001"), S("00000101"), S("A"), pedido);
        ADD_FAILURE();
    } catch (const shell::ErroNegocio &e) {
        EXPECT_EQ(e.texto(), S("Erro ao solicitar cancelamento de NFS-e: Certificado nao encontrado"));
    }
}

TEST_F(TransmiteNFSeBH, IniSemSenhas)
{
    auto t = transmissor();
    const QString ini = FCarregaArquivo(t->arquivoIni());
    EXPECT_TRUE(ini.contains(S("nomeCertificado=POSTO TESTE")));
    EXPECT_TRUE(ini.contains(S("tipoNota=BH")));
    EXPECT_FALSE(ini.contains(S("s3nha")));
    EXPECT_FALSE(ini.contains(S("pr0xy")));
    EXPECT_FALSE(ini.contains(S("arquivosXSD")));
}

} // namespace
