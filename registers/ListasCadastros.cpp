#include "ListasCadastros.h"
#include "CamposCadastro.h"

namespace cadastros {

using shell::ColunaLista;
using shell::ListaCadastro;

namespace {

ColunaLista col(const char *campo, int coluna, const char *titulo, int linha = 0, int colunaTitulo = -1)
{
    return {.campo = QString::fromUtf8(campo),
            .coluna = coluna,
            .titulo = QString::fromUtf8(titulo),
            .linha = linha,
            .colunaTitulo = colunaTitulo};
}

// A listed value as stored: its caption would not fit the column.
ColunaLista gravado(ColunaLista c)
{
    c.valorGravado = true;
    return c;
}

// The description the code in `campo` looks up, printed at `coluna`.
ColunaLista pesquisa(const char *campo, int coluna, const shell::PesquisaCampo &p, const char *titulo = "",
                     int colunaTitulo = -1)
{
    ColunaLista c = col(campo, coluna, titulo, 0, colunaTitulo);
    c.pesquisa = &p;
    return c;
}

} // namespace

const ListaCadastro &listaEstados()
{
    static const ListaCadastro l{
        .colunas = {col("ESTADO", 0, "Estado"), col("ALIQICM", 10, "Alíquota ICMS (%)")}};
    return l;
}

const ListaCadastro &listaBairros()
{
    static const ListaCadastro l{.colunas = {col("CODBAIRRO", 0, "Código"), col("NOMEBAIRRO", 8, "Bairro"),
                                             col("CODCIDADE", 50, "Cidade"),
                                             pesquisa("CODCIDADE", 57, campos::pesquisaCidades()),
                                             col("FRETE", 90, "Frete")}};
    return l;
}

const ListaCadastro &listaTiposOperacao()
{
    static const ListaCadastro l{.colunas = {col("CODOPER", 0, "Código"), col("DESCRICAO", 8, "Descrição"),
                                             gravado(col("TPOPERACAO", 60, "Tipo")), col("NOP", 66, "CFOP"),
                                             col("NOP2", 77, "CFOP 2"), col("ATIVO", 88, "Ativo"),
                                             col("ATUALEST", 95, "Estoque"), col("GERAREC", 104, "Receber"),
                                             col("GERAPAGAR", 113, "Pagar"), col("INTCXA", 120, "Caixa")}};
    return l;
}

const ListaCadastro &listaFormasPgto()
{
    static const ListaCadastro l{.colunas = {col("CODFORMA", 0, "Código"), col("DESCFORMA", 8, "Descrição"),
                                             col("TIPOPAGTO", 50, "Tipo de Pagamento")}};
    return l;
}

const ListaCadastro &listaCausas()
{
    static const ListaCadastro l{.colunas = {col("CODCAUSA", 0, "Código"), col("DESCRICAO", 8, "Descrição")}};
    return l;
}

const ListaCadastro &listaFiliais()
{
    static const ListaCadastro l{
        .colunas = {col("CODEMPRESA", 0, "Código"), col("NOMEEMPRESA", 8, "Nome"), col("CGC", 60, "CNPJ"),
                    col("INSCEST", 82, "Inscrição Estadual"), col("CIDADE", 104, "Cidade"),
                    col("ESTADO", 146, "UF"), col("FILIALATIVA", 151, "Ativa"),
                    col("ENDERECO", 8, "Endereço", 1), col("NUMERO", 70, "Número", 1),
                    col("BAIRRO", 82, "Bairro", 1), col("CEP", 124, "CEP", 1),
                    col("TELEFONE", 136, "Telefone", 1)},
        .linhaEntreRegistros = true,
    };
    return l;
}

const ListaCadastro &listaCfop()
{
    static const ListaCadastro l{.colunas = {col("CFOP", 0, "CFOP"), col("GERARRECEBERCFOP", 6, "Receber"),
                                             col("DESCRICAO", 15, "Descrição")}};
    return l;
}

const ListaCadastro &listaTiposDocumento()
{
    static const ListaCadastro l{.colunas = {col("TIPODOCTO", 0, "Tipo"), col("DESCTIPO", 6, "Descrição")}};
    return l;
}

const ListaCadastro &listaTiposLancamento()
{
    static const ListaCadastro l{
        .colunas = {col("CODIGO", 0, "Código"), col("DESCRICAO", 8, "Descrição"), col("TIPO", 50, "D/C")}};
    return l;
}

const ListaCadastro &listaHistoricos()
{
    static const ListaCadastro l{
        .colunas = {col("CODIGOHIS", 0, "Código"), col("DESCRICAO", 8, "Histórico")}};
    return l;
}

const ListaCadastro &listaTransportadoras()
{
    static const ListaCadastro l{
        .titulo = QStringLiteral("Relatório Transportadoras"),
        .largura = 162,
        .colunas = {col("CODTRANSPT", 0, "Codigo"), col("NOME", 6, "Nome", 0, 7),
                    col("ENDERECO", 47, "Endereco"), col("BAIRRO", 95, "Bairro"),
                    col("ESTADO", 127, "Estado"), col("CODCIDADE", 135, "CdCidade"),
                    pesquisa("CODCIDADE", 144, campos::pesquisaCidades(), "Cidade"), col("CEP", 0, "CEP", 1),
                    col("PESSOA_FJ", 9, "Pessoa", 1, 8), col("CGCCPF", 11, "CGCCPF", 1, 16),
                    col("INSCEST", 27, "Insc.Estadual", 1), col("FONE", 44, "Telefone", 1),
                    col("FAX", 61, "FAX", 1), col("CONTATO", 78, "Contato", 1),
                    col("LOCALATUACAO", 111, "Local.Atuacao", 1)},
        .linhaEntreRegistros = true,
    };
    return l;
}

const ListaCadastro &listaClassesCliente()
{
    static const ListaCadastro l{
        .titulo = QStringLiteral("Classificacao de Clientes"),
        .largura = 77,
        .colunas = {col("CODCLASCLI", 0, "Codigo"), col("DESCRICAO", 25, "Descricao")}};
    return l;
}

const ListaCadastro &listaPracas()
{
    // One header text over the four columns, as the work-area listing always printed it.
    static const ListaCadastro l{
        .titulo = QStringLiteral("Listagem de Praças de Trabalho"),
        .largura = 91,
        .colunas = {col("CODPRACA", 1, "Codigo", 0, 0), col("DESCRICAO", 9, "Descricao", 0, 8),
                    col("CODCIDADE", 54, "Cod. Cidade", 0, 52),
                    pesquisa("CODCIDADE", 61, campos::pesquisaCidades(), "Descricao", 70)},
        .ordem = {QStringLiteral("CODPRACA"), QStringLiteral("CODCIDADE")},
        .porChave = true,
    };
    return l;
}

// The small registers: the key and the fields side by side.
const ListaCadastro &listaCidades()
{
    static const ListaCadastro l{.titulo = QStringLiteral("Relação - Cidades"), .largura = 132};
    return l;
}

const ListaCadastro &listaSegmentos()
{
    static const ListaCadastro l{.titulo = QStringLiteral("Relação - Segmento de Mercado"), .largura = 132};
    return l;
}

const ListaCadastro &listaTiposFornecedor()
{
    static const ListaCadastro l{.titulo = QStringLiteral("Relação - Tipos de Fornecedores"), .largura = 132};
    return l;
}

const ListaCadastro &listaContasContabeis()
{
    static const ListaCadastro l{.titulo = QStringLiteral("Relação - Contas Contábeis"), .largura = 132};
    return l;
}

const ListaCadastro &listaContasCaixa()
{
    static const ListaCadastro l{.titulo = QStringLiteral("Relação - Contas Caixa"), .largura = 132};
    return l;
}

} // namespace cadastros
