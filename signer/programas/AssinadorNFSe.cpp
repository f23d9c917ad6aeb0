// The NFS-e signer: signs a city's XML with the company's A1 certificate and runs the city's
// web-service operations.
#include "signer/Programas.h"
#include "signer/programas/Programa.h"
#include "signer/programas/ServicosWeb.h"

#include <QCoreApplication>

using namespace assinador;

namespace {

DescricaoPrograma descricao()
{
    DescricaoPrograma p;
    p.nome = QString::fromLatin1(kProgramaAssinadorNFSe);
    p.versao = QStringLiteral(CORVANE_VERSAO_ASSINADOR);
    p.arquivoIni = QString::fromLatin1(kIniAssinadorNFSe);
    p.secao = QString::fromLatin1(kSecaoIniNFSe);
    p.notaAjuda = QStringLiteral(
        "O arquivo KVZ_NFSe.ini (seção NFSe) é lido na pasta do arquivo (ou do cabeçalho) e, sem ele lá, na\n"
        "pasta do programa: nomeCertificado, proxyURL, proxyUsuario, proxySenha (sempre vazio), tipoNota,\n"
        "pastaNFE, pastaXSD, tipoAmb (PRD ou HOM), arquivosXSD.rps, arquivosXSD.lote e pastaCertificados\n"
        "(a pasta dos certificados A1, .pfx ou .p12) e arquivoCA (as autoridades que assinam os servidores;\n"
        "vazio, as do sistema). O tipoNota (BH, RJ, SP ou Campinas) escolhe o webservice da prefeitura; o "
        "url\n"
        "é o endereço dele, só https. A senha do certificado e a do proxy chegam pela\n"
        "entrada padrão, uma por linha. Toda falha é impressa na saída padrão depois de \"Erro "
        "Simplificado:\";\n"
        "o código de saída é 0 só no sucesso (1 falha da operação, 2 linha de comando errada).\n");
    p.verbos.push_back(
        {QStringLiteral("assina"),
         {QStringLiteral("tag"), QStringLiteral("arquivo"), QStringLiteral("arquivo"),
          QStringLiteral("certificado")},
         QStringLiteral(
             "assina cada elemento tag do arquivo (o mesmo arquivo duas vezes: assinado no lugar)"),
         [](const Execucao &e) {
             PAssinaArquivo(e, e.argumentos.at(0), e.argumentos.at(1), e.argumentos.at(2),
                            e.argumentos.at(3));
         }});
    const struct
    {
        const char *verbo;
        const char *descricao;
    } servicos[] = {
        {"envialoterps", "envia um lote de RPS já assinado"},
        {"enviarps", "envia um RPS já assinado"},
        {"consultalote", "consulta um lote"},
        {"consultasituacao", "consulta a situação de um lote"},
        {"cancela", "envia um pedido de cancelamento já assinado"},
        {"enviocompleto", "assina e envia um lote"},
        {"cancelamentocompleto", "assina e envia um pedido de cancelamento"},
    };
    for (const auto &s : servicos)
        p.verbos.push_back({QString::fromLatin1(s.verbo),
                            {QStringLiteral("url"), QStringLiteral("cabecalho"), QStringLiteral("pedido"),
                             QStringLiteral("resposta")},
                            QString::fromUtf8(s.descricao),
                            [](const Execucao &e) {
                                PExecutaServicoNFSe(
                                    e, {e.verbo, e.argumentos.at(0), e.valorIni(QStringLiteral("tipoAmb")),
                                        e.argumentos.at(1), e.argumentos.at(2), e.argumentos.at(3)});
                            }});
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return FExecutaPrograma(descricao(), app.arguments().mid(1));
}
