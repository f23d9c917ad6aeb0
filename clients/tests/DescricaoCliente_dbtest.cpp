#include "clients/Cliente.h"
#include "clients/DescricaoCliente.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/Valores.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace clientes;

// The client's described fields against the schema the steps build: those of CLIENTE and those of
// the complement, each held to its column's kind and width, its lookup and the layout rules.
TEST(DescricaoCliente, CombinaComOEsquema)
{
    shell::DescricaoCadastro cliente = descricaoCliente();
    shell::DescricaoCadastro complemento = cliente;
    complemento.tabela = QString::fromUtf16(TabelaComplementoCliente);
    std::erase_if(cliente.campos, FCampoDoComplemento);
    std::erase_if(complemento.campos, [](const shell::CampoCadastro &c) { return !FCampoDoComplemento(c); });
    EXPECT_EQ(complemento.campos.size(), 3u);
    // No columns of CLIENTE, but those of the complement.
    for (shell::CampoCadastro &campo : complemento.campos) {
        EXPECT_FALSE(campo.naTabela) << campo.campo.toStdString();
        campo.naTabela = true;
    }

    teste::BancoTeste banco;
    auto c = banco.conectar();
    EXPECT_EQ(shell::FVerificaCadastro(*c, cliente).join(u'\n'), QString());
    EXPECT_EQ(shell::FVerificaCadastro(*c, complemento).join(u'\n'), QString());
}

// Every field on screen reaches the save: a CLIENTE column the save writes (the account is written
// per branch, the invoice address in the complement), under a control name of its own, found again
// by its column.
TEST(DescricaoCliente, CadaCampoDaTelaEGravado)
{
    const shell::DescricaoCadastro &d = descricaoCliente();
    QSet<QString> nomes{FNomeControle(d.chave)};
    for (const shell::CampoCadastro &c : d.campos) {
        SCOPED_TRACE(c.campo.toStdString());
        if (!FCampoDoComplemento(c) && c.campo != u"CTCTBRED") {
            EXPECT_TRUE(colunasCliente().contains(c.campo));
        }
        EXPECT_FALSE(nomes.contains(FNomeControle(c)));
        nomes.insert(FNomeControle(c));
        EXPECT_EQ(FCampoDaColuna(c.campo.toLower()), &c);
    }
    EXPECT_EQ(FCampoDaColuna(u"CODCLIENTE"), &d.chave);
    EXPECT_EQ(FCampoDaColuna(u"SENHAINSTALACAO"), nullptr);
}
