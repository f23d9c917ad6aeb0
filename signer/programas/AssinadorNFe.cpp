// The NF-e signer: signs the NF-e documents with the company's A1 certificate and runs the tax
// authority's web-service operations.
#include "signer/Programas.h"
#include "signer/programas/Programa.h"
#include "signer/programas/ServicosWeb.h"

#include <QCoreApplication>

using namespace assinador;

namespace {

DescricaoPrograma descricao()
{
    DescricaoPrograma p;
    p.nome = QString::fromLatin1(kProgramaAssinadorNFe);
    p.versao = QStringLiteral(CORVANE_VERSAO_ASSINADOR);
    p.arquivoIni = QString::fromLatin1(kIniAssinadorNFe);
    p.secao = QString::fromLatin1(kSecaoIniNFe);
    p.notaAjuda = QStringLiteral(
        "O arquivo KVZ_NFe.ini (seção NFe) é lido na pasta da entrada (ou do pedido) e, sem ele lá, na "
        "pasta\n"
        "do programa: nomeCertificado, pastaCertificados (a pasta dos certificados A1, .pfx ou .p12),\n"
        "proxyURL, proxyUsuario, proxySenha (sempre vazio), cUF, tipoAmb (PRD ou HOM), pastaXSD (os "
        "esquemas)\n"
        "arquivoEnderecos (a tabela dos endereços dos webservices, linhas servico;uf;ambiente;url) e\n"
        "arquivoCA (as autoridades que assinam os servidores; vazio, as do sistema). A senha do certificado "
        "e a do "
        "proxy\n"
        "chegam pela entrada padrão, uma por linha. Nas operações do webservice, uf é o código ou a sigla "
        "do\n"
        "estado e ambiente PRD ou HOM. Toda falha é impressa na saída padrão depois de \"Erro "
        "Simplificado:\";\n"
        "o código de saída é 0 só no sucesso (1 falha da operação, 2 linha de comando errada).\n");
    p.verbos.push_back(
        {QStringLiteral("assina"),
         {QStringLiteral("tag"), QStringLiteral("entrada"), QStringLiteral("saida")},
         QStringLiteral("assina cada elemento tag (infNFe, infCanc, infInut, infDPEC) de entrada em saida"),
         [](const Execucao &e) {
             PAssinaArquivo(e, e.argumentos.at(0), e.argumentos.at(1), e.argumentos.at(2),
                            e.valorIni(QStringLiteral("nomeCertificado")));
         },
         1});
    const struct
    {
        const char *verbo;
        const char *descricao;
    } servicos[] = {
        {kVerboStatusServico, "consulta o status do serviço"},
        {kVerboEnviaLote, "envia um lote de NF-e assinadas"},
        {kVerboConsultaRecibo, "consulta o recibo de um lote"},
        {kVerboConsultaSituacao, "consulta a situação de uma NF-e"},
        {kVerboCancela, "envia um pedido de cancelamento assinado"},
        {kVerboInutiliza, "envia um pedido de inutilização assinado"},
        {kVerboEnviaDpec, "envia uma DPEC assinada"},
        {kVerboConsultaDpec, "consulta uma DPEC"},
    };
    for (const auto &s : servicos)
        p.verbos.push_back({QString::fromLatin1(s.verbo),
                            {QStringLiteral("uf"), QStringLiteral("ambiente"), QStringLiteral("pedido"),
                             QStringLiteral("resposta")},
                            QString::fromUtf8(s.descricao),
                            [](const Execucao &e) {
                                PExecutaServicoNFe(e, {e.verbo, e.argumentos.at(0), e.argumentos.at(1),
                                                       QString(), e.argumentos.at(2), e.argumentos.at(3)});
                            },
                            2});
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return FExecutaPrograma(descricao(), app.arguments().mid(1));
}
