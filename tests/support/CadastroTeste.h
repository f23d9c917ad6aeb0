#pragma once

#include "shell/cadastro/Cadastro.h"

#include <utility>

namespace teste {

// The small test registers over PRODUTO: what a test leaves empty of the table, the entity and the
// key is the product table's, keyed by its six-digit code.
inline shell::DescricaoCadastro sobreProdutos(shell::DescricaoCadastro d)
{
    if (d.tabela.isEmpty())
        d.tabela = QStringLiteral("PRODUTO");
    if (d.entidade.isEmpty())
        d.entidade = QStringLiteral("Produto;o");
    if (d.chave.campo.isEmpty())
        d.chave = {.campo = QStringLiteral("CODPROD"),
                   .tipo = shell::TipoCampo::Codigo,
                   .largura = 6,
                   .rotulo = QStringLiteral("Código")};
    return d;
}

// The same over the client table: the client code its key, the name its first field.
inline shell::DescricaoCadastro sobreClientes(shell::DescricaoCadastro d)
{
    if (d.tabela.isEmpty())
        d.tabela = QStringLiteral("CLIENTE");
    if (d.entidade.isEmpty())
        d.entidade = QStringLiteral("Cliente;o");
    if (d.chave.campo.isEmpty())
        d.chave = {.campo = QStringLiteral("CODCLIENTE"),
                   .tipo = shell::TipoCampo::Codigo,
                   .largura = 8,
                   .rotulo = QStringLiteral("Código")};
    d.campos.insert(d.campos.begin(),
                    {.campo = QStringLiteral("NOME"), .largura = 60, .rotulo = QStringLiteral("Nome")});
    return d;
}

// The product fields those registers keep plain, on the first page.
inline shell::CampoCadastro campoDescricao()
{
    return {.campo = QStringLiteral("DESCRICAO"), .largura = 40, .rotulo = QStringLiteral("Descrição")};
}
inline shell::CampoCadastro campoReferencia()
{
    return {.campo = QStringLiteral("REFERENCIA"), .largura = 20, .rotulo = QStringLiteral("Referência")};
}
inline shell::CampoCadastro campoPreco()
{
    return {
        .campo = QStringLiteral("PRECO"), .tipo = shell::TipoCampo::Valor, .rotulo = QStringLiteral("Preço")};
}

} // namespace teste
