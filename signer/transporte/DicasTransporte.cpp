#include "signer/transporte/DicasTransporte.h"

namespace transporte {

namespace {

struct Dica
{
    FalhaTransporte falha;
    const char *descricao;
    const char *causas; // one per line, each "   - ..."
};

const Dica kDicas[] = {
    {FalhaTransporte::NomeNaoResolvido, "Não foi possível localizar o servidor do WebService.",
     "   - não há conexão com a INTERNET\r   - o DNS da rede não respondeu\r"
     "   - o endereço do WebService está incorreto na tabela de endereços"},
    {FalhaTransporte::Conexao, "Não foi possível conectar ao servidor do WebService.",
     "   - algum FIREWALL ou PROXY bloqueou a conexão\r   - o WebService está fora do ar\r"
     "   - o endereço ou a porta do WebService está incorreto"},
    {FalhaTransporte::Tls, "Falha ao estabelecer a conexão segura com o WebService.",
     "   - algum FIREWALL ou PROXY interceptou a conexão segura\r"
     "   - o WebService não aceitou a versão do protocolo de segurança"},
    {FalhaTransporte::CertificadoServidor, "O certificado do servidor do WebService não foi reconhecido.",
     "   - a cadeia de certificados ICP-Brasil não está instalada ou está desatualizada\r"
     "   - algum FIREWALL ou PROXY substituiu o certificado do servidor\r"
     "   - a data e a hora do computador estão incorretas"},
    {FalhaTransporte::CertificadoClienteRecusado, "O WebService recusou o CERTIFICADO digital da empresa.",
     "   - o CERTIFICADO está vencido, revogado ou não é ICP-Brasil\r"
     "   - o CERTIFICADO configurado não é o da empresa emitente\r"
     "   - o CERTIFICADO não está devidamente configurado"},
    {FalhaTransporte::CertificadoClienteInvalido, "Não foi possível abrir o CERTIFICADO digital da empresa.",
     "   - o arquivo do CERTIFICADO não foi localizado\r   - a senha do CERTIFICADO está incorreta\r"
     "   - o CERTIFICADO não está devidamente configurado"},
    {FalhaTransporte::AutenticacaoProxy, "O PROXY recusou o usuário ou a senha.",
     "   - o usuário do PROXY está incorreto na configuração do certificado ou a senha informada está "
     "errada\r"
     "   - a senha do PROXY foi alterada ou expirou"},
    {FalhaTransporte::TempoEsgotado, "O WebService não respondeu no tempo esperado.",
     "   - a conexão com a INTERNET está lenta ou instável\r   - o WebService está sobrecarregado\r"
     "   - algum FIREWALL ou PROXY reteve a conexão"},
    {FalhaTransporte::SemResposta, "A conexão foi encerrada sem resposta do WebService.",
     "   - não houve resposta por parte do WebService\r   - algum FIREWALL ou PROXY bloqueou a conexão\r"
     "   - o WebService recusou o CERTIFICADO digital"},
    {FalhaTransporte::RespostaInvalida, "A resposta do WebService não pôde ser lida.",
     "   - o endereço configurado não é o do WebService deste serviço\r"
     "   - o WebService está em manutenção e respondeu uma página de aviso"},
    {FalhaTransporte::EnderecoInvalido, "O endereço do WebService não é válido. Nada foi enviado.",
     "   - o endereço do WebService está incorreto na tabela de endereços ou nos parâmetros da NFS-e\r"
     "   - o endereço não começa por https://"},
    {FalhaTransporte::Interrompida, "A comunicação com o WebService foi interrompida pelo usuário.",
     "   - o envio foi cancelado antes da resposta do WebService: o pedido pode ter chegado ao WebService"},
};

const Dica *dica(FalhaTransporte falha)
{
    for (const Dica &d : kDicas)
        if (d.falha == falha)
            return &d;
    return nullptr;
}

} // namespace

QString FDescricaoFalha(FalhaTransporte falha)
{
    const Dica *d = dica(falha);
    return d ? QString::fromUtf8(d->descricao) : QString();
}

QString FDicaFalha(FalhaTransporte falha)
{
    const Dica *d = dica(falha);
    return d ? QStringLiteral("Este erro acontece quando\r") + QString::fromUtf8(d->causas) : QString();
}

} // namespace transporte
