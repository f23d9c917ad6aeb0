// Documents and CEPs an older installation stored as typed: the update stores them as digits and
// lists the clients that then share a document, changing no other column and merging nobody.
#include "dbupdate/AtualizadorBanco.h"
#include "dbupdate/Passos.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/LinhasTexto.h"
#include "tests/support/Valores.h"

#include <gtest/gtest.h>

#include <algorithm>

using dbupdate::AtualizadorBanco;
using teste::BancoTeste;

namespace {

TEST(DocumentosSemMascara, NormalizaEListaOsRepetidos)
{
    const std::vector<dbupdate::Passo> &todos = dbupdate::passosDoSistema();
    const auto corte = std::find_if(todos.begin(), todos.end(), [](const dbupdate::Passo &p) {
        return p.nome == QLatin1String("Clientes_DocumentosSemMascara");
    });
    ASSERT_NE(corte, todos.end());
    BancoTeste antigo(BancoTeste::Conteudo::Vazio);
    auto cx = antigo.conectar();
    ASSERT_TRUE(AtualizadorBanco(*cx, {todos.begin(), corte}).executar().ok());
    for (const char *sql : {
             // Typed with the mask, and the same CPF typed as digits by another workstation.
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CEP, CEPCOB, CEPENT) VALUES "
             "('00000001', 'ABEL', '529.982.247-25', '30110-00', '30110000', NULL)",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CEP) VALUES ('00000002', 'BIA', '52998224725', "
             "'30110000')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000003', 'CAIO', '529 982 247 25')",
             // A CNPJ alone, and clients without a document, are no repetition.
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000004', 'DORA', '11222333000181')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000005', 'EVA', '')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000006', 'FABIO', '   .   .   -  ')",
             "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'GIL')",
         })
        cx->executar(QString::fromUtf8(sql));
    const auto r = AtualizadorBanco(*cx, todos).executar();
    ASSERT_TRUE(r.ok()) << r.linhasFalhas().join(QLatin1Char('\n')).toStdString();
    const auto linhas = [&](const char *sql) { return teste::linhasTexto(*cx, S(sql)).join(u';'); };
    EXPECT_EQ(linhas("SELECT CODCLIENTE, NOME, COALESCE(CGCCPF, 'nulo'), COALESCE(CEP, 'nulo'), "
                     "COALESCE(CEPCOB, 'nulo'), COALESCE(CEPENT, 'nulo') FROM CLIENTE ORDER BY CODCLIENTE"),
              S("00000001|ABEL|52998224725|3011000|30110000|nulo;"
                "00000002|BIA|52998224725|30110000|nulo|nulo;"
                "00000003|CAIO|52998224725|nulo|nulo|nulo;"
                "00000004|DORA|11222333000181|nulo|nulo|nulo;"
                "00000005|EVA||nulo|nulo|nulo;"
                "00000006|FABIO||nulo|nulo|nulo;"
                "00000007|GIL|nulo|nulo|nulo|nulo"));
    EXPECT_EQ(linhas("SELECT CODCLIENTE, CGCCPF, CODCLIENTEPRIMEIRO, "
                     "IIF(DT_VERIFICACAO = CURRENT_DATE, 'hoje', 'dia?') "
                     "FROM CLIENTEDOCREPETIDO ORDER BY CODCLIENTE"),
              S("00000002|52998224725|00000001|hoje;00000003|52998224725|00000001|hoje"));
}

} // namespace
