#pragma once
// What the NFS-e road's end-to-end tests share: a branch of Belo Horizonte (moved to another city by a
// test) with its client and invoices, the program's folders with the cities' schemas, the signer
// program's folder, the city's answers and what is left behind (EstradaPrograma.h adds the installed
// signer program over the loopback server).

#include "nfe/servicos/AtualizarNFe.h"
#include "nfse/FuncoesNFSe.h"
#include "nfse/GeraXMLNFSe.h"
#include "nfse/ProcessaNFSe.h"
#include "nfse/RetornoClasseNFSe.h"
#include "nfse/abrasf/GeraXMLNFSeABRASF.h"

#include "tests/support/BancoTeste.h"
#include "tests/support/ErroDe.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace teste {

inline const QString kEsquemasNFSe = QStringLiteral(NFSE_ESQUEMAS);
inline const QString kNamespaceRio = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");

// The "ListaNfse" of the NFS-e issued for RPS (number, NFS-e number), series "A", type 1.
inline QString listaNfse(const std::vector<std::pair<QString, QString>> &nfse)
{
    QString lista = QStringLiteral("<ListaNfse>");
    for (const auto &[rps, numero] : nfse)
        lista +=
            QStringLiteral("<CompNfse><Nfse versao=\"1.00\"><InfNfse Id=\"n%2\"><Numero>%2</Numero>"
                           "<CodigoVerificacao>cv%3</CodigoVerificacao><DataEmissao>2027-01-02T09:30:00"
                           "</DataEmissao><IdentificacaoRps><Numero>%1</Numero><Serie>A</Serie><Tipo>1</Tipo>"
                           "</IdentificacaoRps></InfNfse></Nfse></CompNfse>")
                .arg(rps, numero, numero.right(6));
    return lista + QStringLiteral("</ListaNfse>");
}

inline QString respostaGerar(const std::vector<std::pair<QString, QString>> &nfse)
{
    return QStringLiteral(
               "<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1</NumeroLote>"
               "<DataRecebimento>2027-01-01T10:00:00</DataRecebimento><Protocolo>P1</Protocolo>%1"
               "</GerarNfseResposta>")
        .arg(listaNfse(nfse));
}

class EstradaABRASFBase : public ::testing::Test
{
protected:
    QTemporaryDir pastas;
    teste::BancoTeste banco;
    std::unique_ptr<db::Conexao> cx = banco.conectar();
    QString dados, esquemas, programas;
    // What the branch's signer configuration answers (the certificate's name and the secrets).
    nfse::ConfiguracaoAssinadorNFSe segredos;

    void SetUp() override
    {
        dados = pastas.filePath(QStringLiteral("dados"));
        esquemas = pastas.filePath(QStringLiteral("xsd"));
        programas = pastas.filePath(QStringLiteral("programas"));
        for (const QString &p : {dados, esquemas, programas})
            QDir().mkpath(p);
        copiaEsquemas();
        nfse::definePastasNFSe({dados, esquemas, programas});
        nfse::registraGeradorNFSeABRASF();
        nfse::instalaDespertaPublicacaoNFSe([](db::Conexao &, const QString &) {});
        segredos.ini.nomeCertificado = QStringLiteral("POSTO TESTE");
        segredos.segredos.senhaCertificado = QStringLiteral("s3nha");
        segredos.segredos.senhaProxy = QStringLiteral("pr0xy");
        nfse::instalaConfiguracaoAssinadorNFSe([this](db::Conexao &c, const QString &e) {
            nfse::ConfiguracaoAssinadorNFSe r = nfse::FConfiguracaoAssinadorNFSe(c, e);
            r.ini.nomeCertificado = segredos.ini.nomeCertificado;
            r.ini.pastaCertificados = segredos.ini.pastaCertificados;
            r.ini.arquivoCA = segredos.ini.arquivoCA;
            r.segredos = segredos.segredos;
            return r;
        });
        for (const char *sql : {
                 "INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, URLWSPRODUCAO, "
                 "URLWSHOMOLOGACAO, "
                 "OPTANTESIMPLES, NATUREZAOPERACAO, INCENTIVADORCULTURAL, CERTIFICADOA3, "
                 "EXIBIRJANELACERTIFICADO) VALUES ('01', 0, '1', 'https://prd.exemplo/ws', "
                 "'https://hom.exemplo/ws', '2', '1', '2', 'N', 'N')",
                 "DELETE FROM FILIAIS",
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00001', 'BELO HORIZONTE', "
                 "'3106200')",
                 "INSERT INTO FILIAIS (CODEMPRESA, CGC, INSCMUNICIPAL, RAZAOSOCIAL, CODCIDADE) VALUES ('01', "
                 "'11222333000181', '0012345', 'POSTO TESTE', '00001')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('00000007', 'TRANSPORTES LTDA', "
                 "'00001')",
             })
            cx->executar(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        nfse::registraGeradorNFSe(nfse::RegraNFSe::ABRASF, {});
        nfse::instalaConfiguracaoAssinadorNFSe({});
        nfse::instalaDespertaPublicacaoNFSe({});
        nfse::definePastasNFSe({});
    }

    // The program's schema folder as the build makes it: the cities' folders and the flat names the
    // signer's data folder gets.
    void copiaEsquemas()
    {
        for (const char *pasta : {"nfse-abrasf-bh", "nfse-rio", "nfse-sp"}) {
            const QDir origem(kEsquemasNFSe + u'/' + QLatin1String(pasta));
            QDir().mkpath(esquemas + u'/' + QLatin1String(pasta));
            for (const QString &f : origem.entryList(QDir::Files)) {
                QFile::copy(origem.filePath(f), esquemas + u'/' + QLatin1String(pasta) + u'/' + f);
                if (QLatin1String(pasta) == QLatin1String("nfse-rio"))
                    QFile::copy(origem.filePath(f), esquemas + u'/' + f);
            }
        }
        QFile::copy(kEsquemasNFSe + QStringLiteral("/nfse-abrasf-bh/nfse.xsd"),
                    esquemas + QStringLiteral("/nfse.xsd"));
        QFile::copy(kEsquemasNFSe + QStringLiteral("/nfse-abrasf-bh/xmldsig-core-schema20020212.xsd"),
                    esquemas + QStringLiteral("/xmldsig-core-schema.xsd"));
        // São Paulo's flat names (its signature schema is Rio's, copied above).
        for (const char *f : {"TiposNFe_v01.xsd", "PedidoEnvioRPS_v01.xsd", "PedidoEnvioLoteRPS_v01.xsd"})
            QFile::copy(kEsquemasNFSe + QStringLiteral("/nfse-sp/") + QLatin1String(f),
                        esquemas + u'/' + QLatin1String(f));
        // Campinas's signature schema, the W3C one under its name; the city's own are not installed.
        QFile::copy(kEsquemasNFSe + QStringLiteral("/nfse-abrasf-bh/xmldsig-core-schema20020212.xsd"),
                    esquemas + QStringLiteral("/xmldsig-core-schema_v1.01.xsd"));
    }
    void grava(const QString &nome, const QByteArray &texto)
    {
        QFile f(QDir(programas).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    void instalaAssinador(const QByteArray &script)
    {
        QFile s(nfse::FExecutavelAssinadorNFSe());
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(script);
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QStringList chamadas()
    {
        const QString arquivo = QDir(programas).filePath(QStringLiteral("chamadas"));
        return QFileInfo::exists(arquivo) ? nfse::FCarregaArquivo(arquivo).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
    }
    void limpaChamadas() { QFile::remove(QDir(programas).filePath(QStringLiteral("chamadas"))); }
    void rio() { cx->executar(QStringLiteral("UPDATE PARANFSE SET PREFEITURA = 2")); }
    // The city factory's ABRASF generator with its pauses recorded here instead of waited.
    void registraGeradorSemEspera()
    {
        nfse::registraGeradorNFSe(nfse::RegraNFSe::ABRASF, [this](db::Conexao &c, const QString &e) {
            auto g = std::make_unique<nfse::TClassGeraXMLNFSeABRASF>(c, e);
            g->defineEspera([this](int ms) { esperas.push_back(ms); });
            return std::unique_ptr<nfse::TClassGeraXMLNFSe>(std::move(g));
        });
    }
    std::vector<int> esperas;

    static shell::Sessao sessao()
    {
        shell::Sessao s;
        s.CodEmpresaAtual = QStringLiteral("01");
        s.UsuarioAtual = QStringLiteral("JOSE");
        s.DataMovAtual = QStringLiteral("01/01/2027");
        return s;
    }
    // RPS Numero of the invoice NumNf (made here) of client 00000007, as invoicing fills it.
    faturamento::TObjRPS rps(int numero, const QString &numNf)
    {
        cx->executar(
            QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF, CODCLIENTE) "
                           "VALUES ('01', :NF, 'A', '2027-01-01', 100, '00000007')"),
            {{QStringLiteral("NF"), numNf}});
        faturamento::TObjRPS r;
        r.PAtribuiNumeroRPS(QString::number(numero));
        r.PAtribuiSerieRPS(QStringLiteral("A"));
        r.PAtribuiTipoRPS(QStringLiteral("1"));
        r.PAtribuiCodCliente(QStringLiteral("00000007"));
        r.PAtribuiTipoPedido(QStringLiteral("51"));
        r.PAtribuiNumNF(numNf);
        r.PAtribuiSerieNF(QStringLiteral("A"));
        r.PAtribuiDataEmissao(faturamento::TObjRPS::FFormataDataHora(QStringLiteral("01/01/2027")));
        r.PAtribuiStatusRPS(QStringLiteral("1"));
        r.PAtribuiIssRetido(QStringLiteral("2"));
        r.PAtribuiValorServicos(QStringLiteral("100.00"));
        r.PAtribuiValorPis(QStringLiteral("0.00"));
        r.PAtribuiBaseCalculo(QStringLiteral("100.00"));
        r.PAtribuiAliquota(QStringLiteral("0.05"));
        r.PAtribuiItemListaServico(QStringLiteral("14.01"));
        r.PAtribuiCodigoTributacaoMunicipio(QStringLiteral("140100188"));
        r.PAtribuiDiscriminacao(QStringLiteral("Lavagem completa & polimento"));
        r.PAtribuiCodigoMunicipioServico(QStringLiteral("3106200"));
        r.PAtribuiCNPJTomador(QStringLiteral("99888777000166"));
        r.PAtribuiInscricaoMunicipalTomador(QStringLiteral("isento"));
        r.PAtribuiRazaoSocialTomador(QStringLiteral("Transportes Ltda"));
        r.PAtribuiEnderecoTomador(QStringLiteral("Rua B"));
        r.PAtribuiNumeroTomador(QStringLiteral("20"));
        r.PAtribuiBairroTomador(QStringLiteral("Barreiro"));
        r.PAtribuiCodigoMunicipioTomador(QStringLiteral("3106200"));
        r.PAtribuiUFTomador(QStringLiteral("MG"));
        r.PAtribuiCEPTomador(QStringLiteral("30640000"));
        return r;
    }
    // LOTE|NUMERORPS|STATUS|NUMERONFSE|CODIGOVERIFICACAO of the branch's RPS.
    QStringList lote()
    {
        return linhasTexto(
            *cx, QStringLiteral("SELECT LOTE, NUMERORPS, STATUS, NUMERONFSE, CODIGOVERIFICACAO FROM "
                                "LOTENFSE WHERE CODEMPRESA = '01' ORDER BY 1, 2"));
    }
    QStringList notas()
    {
        return linhasTexto(*cx, QStringLiteral("SELECT NUMNF, NUMERONFSE FROM NFSAIDC ORDER BY 1"));
    }
    // Files the runs left: the signer's data folder keeps only its schema files.
    QStringList sobras()
    {
        QStringList r;
        for (const QString &f : QDir(dados).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (f != QLatin1String("Temp") && f != QLatin1String("nfse_xsd"))
                r << f;
        for (const QString &f :
             QDir(dados + QStringLiteral("/Temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            r << QStringLiteral("Temp/") + f;
        QStringList instalados;
        for (int p : {0, 1, 2, 3})
            instalados << nfe::FArquivosXsdPrefeitura(p);
        for (const QString &f :
             QDir(nfse::FDiretorioXSDNFSe()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (!instalados.contains(f))
                r << QStringLiteral("nfse_xsd/") + f;
        return r;
    }
    // xmllint's independent check of a document against a schema of the repository's folder.
    static QString xmllint(const QString &texto, const QString &esquema)
    {
        QTemporaryDir d;
        QFile f(d.filePath(QStringLiteral("doc.xml")));
        if (!f.open(QIODevice::WriteOnly))
            return QStringLiteral("no file");
        f.write(texto.toUtf8());
        f.close();
        QProcess p;
        p.start(QStringLiteral("xmllint"),
                {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                 kEsquemasNFSe + u'/' + esquema, f.fileName()});
        if (!p.waitForFinished(60000))
            return QStringLiteral("xmllint timed out");
        return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
    }
};

} // namespace teste
