#include "nfe/emissao/VerificaCadastrosNFe.h"

#include "clients/AcessoCliente.h"
#include "nfe/emissao/LeiturasNFe.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Conexao.h"
#include "shell/servicos/Email.h"

#include <QStringList>

namespace nfe {

namespace {

// The recipient as the NF-e takes it, from whichever table holds it.
struct Destinatario
{
    bool achado = false;
    QString estado, codCidade, codPais, email, endereco, numero;
    QString codCidadeEntrega, enderecoEntrega;
};

Destinatario doCliente(db::Conexao &conexao, const QString &codCliente)
{
    Destinatario d;
    const db::Resultado r = clientes::registroCliente(conexao, codCliente);
    if (r.vazio())
        return d;
    const db::Linha &c = r.primeira();
    d.achado = true;
    d.estado = c.texto(u"ESTADO").trimmed();
    d.codCidade = c.texto(u"CODCIDADE").trimmed();
    d.codPais = c.texto(u"CODPAIS").trimmed();
    d.email = c.texto(u"EMAIL").trimmed();
    d.codCidadeEntrega = c.texto(u"CODCIDADEENT").trimmed();
    d.enderecoEntrega = c.texto(u"ENDERECOENT").trimmed();
    const ComplementoCliente comp = FComplementoCliente(conexao, codCliente);
    d.endereco = comp.enderecoNFe;
    d.numero = comp.numeroNFe;
    return d;
}

void verificaDestinatario(db::Conexao &conexao, const Destinatario &d, QStringList &motivos)
{
    const bool exterior = d.estado == QLatin1String("EX");
    if (d.estado.isEmpty())
        motivos << QStringLiteral("Estado do cliente não informado");
    else if (!exterior && !cadastros::FEstadoCadastrado(conexao, d.estado))
        motivos << QStringLiteral("Estado do cliente (%1) não cadastrado").arg(d.estado);
    if (!exterior) {
        const auto municipio = cadastros::FMunicipioDaCidade(conexao, d.codCidade);
        if (d.codCidade.isEmpty() || !municipio)
            motivos << QStringLiteral("Cidade do cliente não informada");
        else if (municipio->codMunicipio.size() != 7)
            motivos << QStringLiteral("Cidade do cliente sem código de município");
        else if (cadastros::FEstadoDaCidade(conexao, d.codCidade) != d.estado)
            motivos << QStringLiteral("Cidade do cliente não pertence ao estado %1").arg(d.estado);
    }
    if (d.codPais.isEmpty())
        motivos << QStringLiteral("País do cliente não informado");
    if (!d.enderecoEntrega.isEmpty() || !d.codCidadeEntrega.isEmpty()) {
        const auto entrega = cadastros::FMunicipioDaCidade(conexao, d.codCidadeEntrega);
        if (!entrega || entrega->codMunicipio.size() != 7)
            motivos << QStringLiteral("Cidade de entrega do cliente sem código de município");
    }
    if (!d.email.isEmpty() && !shell::FEmailValido(d.email))
        motivos << QStringLiteral("E-mail do cliente inválido");
    if (d.endereco.isEmpty())
        motivos << QStringLiteral("Endereço NF-e do cliente não informado");
    if (d.numero.isEmpty())
        motivos << QStringLiteral("Número do endereço NF-e do cliente não informado");
}

} // namespace

void PVerificaCadastrosNFe(db::Conexao &conexao, const QString &codEmpresa, const QString &codCliente,
                           const QString &numNf, const QString &serie, QString &mensagem)
{
    QStringList motivos;
    Destinatario d;
    if (!numNf.trimmed().isEmpty()) {
        const auto nota = FDestinatarioDaNota(conexao, codEmpresa, numNf, serie);
        if (nota) {
            d.achado = true;
            d.estado = nota->estado;
            d.codCidade = nota->codCidade;
            d.codPais = nota->codPais;
            d.email = nota->email;
            d.endereco = nota->endereco;
            d.numero = nota->numero;
        }
        // The invoice's copy has no delivery address: the client's register holds it.
        const Destinatario cliente = doCliente(conexao, codCliente);
        d.codCidadeEntrega = cliente.codCidadeEntrega;
        d.enderecoEntrega = cliente.enderecoEntrega;
    } else {
        d = doCliente(conexao, codCliente);
    }
    if (!d.achado)
        motivos << QStringLiteral("Cliente %1 não cadastrado").arg(codCliente.trimmed());
    else
        verificaDestinatario(conexao, d, motivos);

    const auto filial = FFilialNFe(conexao, codEmpresa);
    if (!filial) {
        motivos << QStringLiteral("Filial %1 não cadastrada").arg(codEmpresa);
    } else {
        const auto municipio = cadastros::FMunicipioDaCidade(conexao, filial->codCidade);
        if (!municipio || municipio->codMunicipio.size() != 7)
            motivos << QStringLiteral("Cidade da filial sem código de município");
        if (filial->numero.isEmpty())
            motivos << QStringLiteral("Número do endereço da filial não informado");
        if (filial->cnae.isEmpty())
            motivos << QStringLiteral("CNAE da filial não informado");
    }

    QStringList linhas;
    for (const QString &m : motivos)
        linhas << QStringLiteral(" - ") + m + QLatin1Char('.');
    mensagem = linhas.join(QStringLiteral("\r\n"));
}

} // namespace nfe
