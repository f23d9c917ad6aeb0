#include "DescricaoCadProd.h"

namespace produtos {

namespace {

using shell::CampoCadastro;
using shell::TipoCampo;

enum class Digitos
{
    Nao,
    Sim
};

// Typed in capitals, as every text of the form but the price captions.
CampoCadastro texto(const char *nome, const char *rotulo, const char *coluna, const QString &pagina,
                    int largura, Digitos digitos = Digitos::Nao)
{
    return {.campo = QLatin1String(coluna),
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .maiusculas = true,
            .somenteDigitos = digitos == Digitos::Sim,
            .nome = QLatin1String(nome)};
}

CampoCadastro semMaiusculas(CampoCadastro c)
{
    c.maiusculas = false;
    return c;
}

CampoCadastro numero(const char *nome, const char *rotulo, const char *coluna, const QString &pagina,
                     int casas)
{
    return {.campo = QLatin1String(coluna),
            .tipo = TipoCampo::Valor,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .nome = QLatin1String(nome),
            .casas = casas};
}

CampoCadastro data(const char *nome, const char *rotulo, const char *coluna, const QString &pagina)
{
    return {.campo = QLatin1String(coluna),
            .tipo = TipoCampo::Data,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .nome = QLatin1String(nome)};
}

// A text shown only, of any length.
CampoCadastro exibe(const char *nome, const char *rotulo, const QString &pagina)
{
    return {.campo = {}, .rotulo = QString::fromUtf8(rotulo), .pagina = pagina, .nome = QLatin1String(nome)};
}

// A mark bound to a member of the model.
CampoCadastro marca(const char *nome, const char *rotulo, const QString &pagina)
{
    return {.campo = {},
            .tipo = TipoCampo::Marca,
            .rotulo = QString::fromUtf8(rotulo),
            .pagina = pagina,
            .nome = QLatin1String(nome)};
}

CampoCadastro outras(CampoCadastro c)
{
    c.grupo = GrupoOutrasTributacoes;
    return c;
}

// The list beside a code: its table's code and what the list shows.
CampoCadastro lista(CampoCadastro c, const shell::PesquisaCampo &p)
{
    c.pesquisa = &p;
    return c;
}

const shell::PesquisaCampo mensagens{QStringLiteral("TABMENS"), QStringLiteral("CODMENSAGEM"),
                                     QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo segmentos{QStringLiteral("CADSEGM"), QStringLiteral("CODSEGMENTO"),
                                     QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo classesFiscais{QStringLiteral("CLASFISC"), QStringLiteral("CODCLASFIS"),
                                          QStringLiteral("CODIGONCM")};
const shell::PesquisaCampo subgrupos{QStringLiteral("SUBGRUP"), QStringLiteral("CODSUBGRUPO"),
                                     QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo locais{QStringLiteral("LOCPROD"), QStringLiteral("CODLOCAL"),
                                  QStringLiteral("DESCRICAO")};
const shell::PesquisaCampo familias{QStringLiteral("FAMILIA"), QStringLiteral("CODIGO"),
                                    QStringLiteral("DESCRICAO")};

const QString &kIniciais = PaginaIniciais;
const QString &kPrincipais = SubpaginaPrincipais;
const QString &kSubstituicao = SubpaginaSubstituicao;
const QString &kOutros = SubpaginaOutros;
const QString &kPrecos = PaginaPrecos;
const QString &kPessoais = PaginaPessoais;

shell::DescricaoCadastro monta()
{
    shell::DescricaoCadastro d{.nomeForm = QStringLiteral("FCdProd"),
                               .titulo = QStringLiteral("Cadastro de Produtos"),
                               .tabela = QStringLiteral("PRODUTO"),
                               .entidade = QStringLiteral("Produto;o"),
                               .chave = {}};
    // Texts no longer than their columns (the account of VARCHAR(7), the free fields 3 and 4 of 30),
    // so the save never meets a truncation.
    d.campos = {
        texto("CodProd", "Código:", "CODPROD", kIniciais, 6),
        texto("Referencia", "Referência:", "REFERENCIA", kIniciais, 20),
        texto("RefFabricante", "Ref. Fabricante:", "REFFABRICANTE", kIniciais, 20),
        texto("TipoProd", "Ind. Produção:", "TIPOPROD", kIniciais, 1),
        texto("Descricao", "Descrição:", "DESCRICAO", kIniciais, 50),
        texto("Descricao2", "Descrição 2:", "DESCRICAO2", kIniciais, 50),
        texto("Descricao3", "Descrição 3:", "DESCRICAO3", kIniciais, 50),
        texto("CodGrupo", "Grupo:", "CODGRUPO", kIniciais, 3),
        lista(texto("CodSubGrupo", "Sub-Grupo:", "CODSUBGRUPO", kIniciais, 3), subgrupos),
        texto("UnidadeEnt", "Unid. Entrada:", "UNIDADEENT", kIniciais, 6),
        texto("UnidadeSaida", "Unid. Saída:", "UNIDADESAIDA", kIniciais, 6),
        numero("FatorConversao", "Fator Conv.:", "FATORCONVERSAO", kIniciais, 5),
        texto("MultDivide", "Mult./Divide:", "MULTDIVIDE", kIniciais, 1),
        numero("EstMinimo", "Est. Mínimo:", "ESTMINIMO", kIniciais, 2),
        numero("EstMaximo", "Est. Máximo:", "ESTMAXIMO", kIniciais, 2),
        numero("DiasEstMinimo", "Dias Est. Mín.:", "DIASESTMINIMO", kIniciais, 2),
        numero("DiasEstMaximo", "Dias Est. Máx.:", "DIASESTMAXIMO", kIniciais, 2),
        texto("Embalagem", "Embalagem:", "EMBALAGEM", kIniciais, 15),
        numero("Comissao", "Comissão %:", "COMISSAO", kIniciais, 2),
        numero("ComissaoVlr", "Comissão Vlr.:", "COMISSAOVLR", kIniciais, 2),
        numero("Peso", "Peso Kg:", "PESO", kIniciais, 3),
        lista(texto("CodLocal", "Localização:", "CODLOCAL", kIniciais, 8), locais),
        texto("ControleSerie", "Controle Série:", "CONTROLESERIE", kIniciais, 1),
        texto("ControleLote", "Controle Lote:", "CONTROLELOTE", kIniciais, 1),
        texto("ControleReceituario", "Receituário:", "CONTROLERECEITUARIO", kIniciais, 1),
        texto("CodProdBaixa", "Produto Baixar:", "CODPRODBAIXA", kIniciais, 6),
        numero("FatorConvBaixa", "Fator Baixa:", "FATORCONVBAIXA", kIniciais, 5),
        texto("MultDivBaixa", "Mult./Div. Baixa:", "MULTDIVBAIXA", kIniciais, 1),
        numero("PercPerda", "Perda %:", "PERCPERDA", kIniciais, 2),
        texto("ContaCxa", "Conta Caixa:", "CONTACXA", kIniciais, 7),
        texto("Garantia", "Garantia (mês):", "GARANTIA", kIniciais, 9),
        texto("CodVolume", "Volume:", "CODVOLUME", kIniciais, 3),
        numero("Multiplo", "Múltiplo:", "MULTIPLO", kIniciais, 2),
        texto("UnidMultiplo", "Unid. Múltiplo:", "UNIDADEMULTIPLO", kIniciais, 6),
        numero("LimIniLoteEntrega", "Lote Entrega de:", "LIMINILOTEENTREGA", kIniciais, 2),
        numero("LimFimLoteEntrega", "até:", "LIMFIMLOTEENTREGA", kIniciais, 2),
        numero("VlrCobrarOper", "Vlr. Cobrar Oper.:", "VLRCOBRAROPER", kIniciais, 2),
        lista(texto("CodFamilia", "Família:", "CODFAMILIA", kIniciais, 8), familias),
        texto("CodTipoServico", "Tipo Serviço:", "CODTIPOSERVICO", kIniciais, 6, Digitos::Sim),
        texto("CodigoAtividadeNFSe", "CNAE:", "CODIGOATIVIDADE", kIniciais, 15),
        texto("CodigoListaServicoNFSe", "Lista Serv.:", "CODIGOLISTASERVICO", kIniciais, 6),
        numero("Estoque", "Estoque:", "", kIniciais, 2),
        numero("QuantBloqueada", "Qtde. Bloqueada:", "", kIniciais, 2),
        numero("Disponivel", "Disponível:", "", kIniciais, 2),
        numero("EstoqueFisico", "Estoque Físico:", "", kIniciais, 2),
        exibe("IAT", "Ind. Arred./Trunc.:", kIniciais),
        numero("AliqISS", "Aliq. ISS:", "ALIQISS", kPrincipais, 2),
        numero("AliqIPI", "Aliq. IPI:", "ALIQIPI", kPrincipais, 2),
        numero("ValorIPI", "Valor IPI:", "VALORIPI", kPrincipais, 2),
        numero("AliqIcmsReg00", "Aliq. Icms:", "ALIQICMSREG00", kPrincipais, 2),
        numero("BaseIcmsReg00", "Base Icms:", "BASEICMSREG00", kPrincipais, 5),
        texto("CodTribut00", "Cód. Tribut.:", "CODTRIBUT00", kPrincipais, 3),
        lista(texto("Mensagem00", "Mensagem:", "MENSAGEM00", kPrincipais, 3, Digitos::Sim), mensagens),
        numero("AliqIcmsPdv", "Aliq. Icms ECF:", "ALIQICMSPDV", kPrincipais, 2),
        lista(texto("CodClasFis", "Classif. Fiscal:", "CODCLASFIS", kPrincipais, 3), classesFiscais),
        texto("CodGeneroItem", "Cód. Gênero:", "CODGENEROITEM", kPrincipais, 2, Digitos::Sim),
        numero("PercIVA", "% IVA:", "PERC_IVA", kPrincipais, 2),
        numero("LucroSubsTrib", "Lucro ST %:", "LUCROSUBSTRIB", kPrincipais, 4),
        numero("AliqIcmsReg01", "Aliq. Icms 01:", "ALIQICMSREG01", kPrincipais, 2),
        numero("BaseIcmsReg01", "Base Icms 01:", "BASEICMSREG01", kPrincipais, 5),
        texto("CodTribut01", "Cód. Tribut. 01:", "CODTRIBUT01", kPrincipais, 3, Digitos::Sim),
        lista(texto("Mensagem01", "Mensagem 01:", "MENSAGEM01", kPrincipais, 3, Digitos::Sim), mensagens),
        numero("AliqIcmsReg02", "Aliq. Icms 02:", "ALIQICMSREG02", kPrincipais, 2),
        numero("BaseIcmsReg02", "Base Icms 02:", "BASEICMSREG02", kPrincipais, 5),
        texto("CodTribut02", "Cód. Tribut. 02:", "CODTRIBUT02", kPrincipais, 3, Digitos::Sim),
        lista(texto("Mensagem02", "Mensagem 02:", "MENSAGEM02", kPrincipais, 3, Digitos::Sim), mensagens),
        numero("AliqIcmsReg03", "Aliq. Icms PF:", "ALIQICMSREG03", kPrincipais, 2),
        numero("BaseIcmsReg03", "Base Icms PF:", "BASEICMSREG03", kPrincipais, 5),
        texto("CodTribut03", "Cód. Tribut. PF:", "CODTRIBUT03", kPrincipais, 3, Digitos::Sim),
        lista(texto("Mensagem03", "Mensagem PF:", "MENSAGEM03", kPrincipais, 3, Digitos::Sim), mensagens),
        numero("AliqIcmsDiversos", "Aliq. Diversos:", "ALIQICMSDIVERSOS", kPrincipais, 2),
        numero("BaseIcmsDiversos", "Base Diversos:", "BASEICMSDIVERSOS", kPrincipais, 5),
        texto("CodTributDiversos", "Trib. Diversos:", "CODTRIBUTDIVERSOS", kPrincipais, 3, Digitos::Sim),
        lista(texto("MensagemDiversos", "Msg. Diversos:", "MENSAGEMDIVERSOS", kPrincipais, 3, Digitos::Sim),
              mensagens),
        numero("AliqPis", "Aliq. PIS:", "ALIQPIS", kPrincipais, 2),
        texto("CstPis", "CST PIS:", "PIS_CST", kPrincipais, 2, Digitos::Sim),
        numero("AliqCofins", "Aliq. COFINS:", "ALIQCOFINS", kPrincipais, 2),
        texto("CstCofins", "CST COFINS:", "COFINS_CST", kPrincipais, 2, Digitos::Sim),
        texto("CodCsosn", "CSOSN:", "CODCSOSN", kPrincipais, 4),
        texto("ItemPortaria790", "REA - Dentro Uf:", "ITEMPORTARIA790", kPrincipais, 2),
        texto("ItemPortariaForaUF", "REA - Fora Uf:", "ITEMPORTARIAFORAUF", kPrincipais, 2),
        texto("SubsTribSaida", "ST Saída (S/N):", "SUBSTRIBSAIDA", kSubstituicao, 1),
        numero("PercBaseSubsTribSaida", "% Base ST:", "PERCBASESUBSTRIBSAIDA", kSubstituicao, 4),
        numero("PercIcmsSubsTribSaida", "% Icms ST:", "PERCICMSSUBSTRIBSAIDA", kSubstituicao, 4),
        lista(texto("SegmSubTrib", "Segmento ST:", "CODSEGMENTOSUBTRIBSAIDA", kSubstituicao, 3), segmentos),
        numero("PercIcmMargemLucro", "% Icms Margem:", "PERCICMMARGEMLUCRO", kSubstituicao, 2),
        numero("AliqInternaIcmLucro", "Aliq. Interna:", "ALIQINTERNAICMLUCRO", kSubstituicao, 2),
        lista(texto("SegmentoIcmLucro", "Segmento Margem:", "SEGMENTOICMLUCRO", kSubstituicao, 3), segmentos),
        lista(outras(texto("SegmentoIcmDiversos", "Segmento Diversos 2:", "SEGMENTOICMDIVERSOS", kPrincipais,
                           3)),
              segmentos),
        outras(numero("AliqIcmsDiversos2", "Aliq. Diversos 2:", "ALIQICMSDIVERSOS2", kPrincipais, 2)),
        outras(numero("BaseIcmsDiversos2", "Base Diversos 2:", "BASEICMSDIVERSOS2", kPrincipais, 5)),
        outras(texto("CodTributDiversos2", "Trib. Diversos 2:", "CODTRIBUTDIVERSOS2", kPrincipais, 3,
                     Digitos::Sim)),
        lista(outras(texto("MensagemDiversos2", "Msg. Diversos 2:", "MENSAGEMDIVERSOS2", kPrincipais, 3,
                           Digitos::Sim)),
              mensagens),
        texto("CFOPDentroUF", "CFOP Dentro UF:", "CFOPDENTROUF", kOutros, 4, Digitos::Sim),
        texto("CFOPForaUF", "CFOP Fora UF:", "CFOPFORAUF", kOutros, 4, Digitos::Sim),
        texto("edCodFornec", "Principal Fornecedor:", "PRINCIPALFORNEC", kPrecos, 6, Digitos::Sim),
        numero("PrecoCusto", "Preço Custo:", "PRECOCUSTO", kPrecos, 3),
        numero("PrecoMedio", "Preço Médio:", "", kPrecos, 3),
        numero("Dvv", "Despesas Variáveis Venda (%):", "DVV", kPrecos, 2),
        numero("Sugestao", "Sugestão:", "SUGESTAO", kPrecos, 3),
        numero("CustoOperc", "Custo Op. (%):", "CUSTOOPERC", kPrecos, 2),
        numero("Lucro", "Lucro 1 %:", "LUCRO", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco", "Descrição 1:", "DESCRICAOPRECO", kPrecos, 50)),
        numero("Preco", "Preço 1:", "PRECO", kPrecos, 3),
        numero("Lucro2", "Lucro 2 %:", "LUCRO2", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco2", "Descrição 2:", "DESCRICAOPRECO2", kPrecos, 50)),
        numero("Preco2", "Preço 2:", "PRECO2", kPrecos, 3),
        numero("Lucro3", "Lucro 3 %:", "LUCRO3", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco3", "Descrição 3:", "DESCRICAOPRECO3", kPrecos, 50)),
        numero("Preco3", "Preço 3:", "PRECO3", kPrecos, 3),
        numero("Lucro4", "Lucro 4 %:", "LUCRO4", kPrecos, 2),
        semMaiusculas(texto("DescricaoPreco4", "Descrição 4:", "DESCRICAOPRECO4", kPrecos, 50)),
        numero("Preco4", "Preço 4:", "PRECO4", kPrecos, 3),
        numero("PrecoPromocional", "Preço Promocional:", "PRECOPROMO", kPrecos, 3),
        data("DataIniPromocao", "Início Promoção:", "DATAINIPROMO", kPrecos),
        data("DataFimPromocao", "Fim Promoção:", "DATAFIMPROMO", kPrecos),
        texto("CodFabric", "Fabricante:", "CODFABRIC", kPrecos, 5),
        numero("PrecoDolar", "Preço Dólar:", "PRECODOLAR", kPrecos, 3),
        numero("CustoDolar", "Custo Dólar:", "CUSTODOLAR", kPrecos, 3),
        numero("DescMaximo", "Desc. Máximo na NF/Orçamento (%):", "DESCONTOMAXIMO", kPrecos, 3),
        numero("PrecoMaxVenda", "PMC:", "PRECOMAXVENDA", kPrecos, 4),
        texto("EdCampoLivre1", "", "CAMPOLIVRE1", kPessoais, 20),
        texto("EdCampoLivre2", "", "CAMPOLIVRE2", kPessoais, 20),
        texto("EdCampoLivre3", "", "CAMPOLIVRE3", kPessoais, 30),
        texto("EdCampoLivre4", "", "CAMPOLIVRE4", kPessoais, 30),
        marca("ProdBloqueado", "Bloqueado", kIniciais),
        marca("Desativado", "Desativado", kIniciais),
        marca("Fracionado", "Fracionado", kIniciais),
        marca("ConsideraComissao", "Considerar em Comissão", kIniciais),
        marca("AceitaPrecoZero", "Aceita Preço Zero", kIniciais),
        marca("UsaFarmaciaPopular", "Farmácia Popular", kIniciais),
        marca("RgTipoEntrega", "Entrega", kIniciais),
        marca("GradeComum", "Comum", kIniciais),
        marca("GradeEspecial", "Especial", kIniciais),
        marca("GradeComposta", "Composta", kIniciais),
        marca("SubsTrib", "Icms Subs. Tribut. Ent.", kPrincipais),
        marca("ChbME", "ME", kPrincipais),
        marca("ChbEPP", "EPP", kPrincipais),
        marca("ChbMPR", "MPR", kPrincipais),
        marca("ChbPRPP", "PRPP", kPrincipais),
        marca("ChbPR", "PR", kPrincipais),
        marca("ChbCredPresumido", "Optante cred. presumido", kPrincipais),
        marca("ckPisSt", "PIS ST", kPrincipais),
        marca("ckCofinsSt", "COFINS ST", kPrincipais),
        marca("cbxPropagar", "Propagar para todas Empresas", kPrecos)};
    // The bar in two rows, so the form fits a 1366-pixel screen. Its keys are those the form's state
    // presses: F9 shows the statistics, not Ok.
    d.botoes = {
        {.nome = QStringLiteral("BtProcura"),
         .legenda = QStringLiteral("F7 - Seleção de Produtos"),
         .tecla = 7},
        {.nome = QStringLiteral("BtDadosEstatisticos"),
         .legenda = QStringLiteral("<F9> Dados Estatísticos"),
         .tecla = 9},
        {.nome = QStringLiteral("CalculaCusto"), .legenda = QStringLiteral("F11 - Custo"), .tecla = 11},
        {.nome = QStringLiteral("OutrosFornecedores"),
         .legenda = QStringLiteral("F12 - Fornecedores"),
         .tecla = 12},
        {.nome = QStringLiteral("BtRepetir"), .legenda = QStringLiteral("Copiar Produto")},
        {.nome = QStringLiteral("BtIncluirFoto"), .legenda = QStringLiteral("Foto")},
        {.nome = QStringLiteral("BbEstLocal"), .legenda = QStringLiteral("Est. Local")},
        {.nome = QStringLiteral("BtEtiqueta"), .legenda = QStringLiteral("Etiquetas")},
        {.nome = QStringLiteral("btExportar"),
         .legenda = QStringLiteral("Exportar"),
         .dica = QStringLiteral("Exporta produtos para o banco de dados remoto")},
    };
    using shell::Botao;
    const auto proprio = [](const char *nome) { return shell::BotaoBarra{.proprio = QLatin1String(nome)}; };
    d.barra = {
        {Botao::Incluir, QStringLiteral("F2 - Inclusão"), QStringLiteral("BtInc")},
        {Botao::Alterar, QStringLiteral("F3 - Alteração"), QStringLiteral("BtAlt")},
        {Botao::Excluir, QStringLiteral("F4 - Exclusão"), QStringLiteral("BtExc")},
        {Botao::Consulta, QStringLiteral("F5 - Consulta"), QStringLiteral("BtCons")},
        {Botao::Lista, QStringLiteral("F6 - Listagem"), QStringLiteral("BtLista")},
        proprio("BtProcura"),
        {Botao::Pesquisa, QStringLiteral("F8 - Pesquisa"), QStringLiteral("BtPesq"),
         QStringLiteral("F8 - Pesquisa. Botão direito mouse configura")},
        proprio("BtDadosEstatisticos"),
        proprio("CalculaCusto"),
        proprio("OutrosFornecedores"),
        {Botao::Anterior, QStringLiteral("Anterior"), QStringLiteral("BtAnterior")},
        {Botao::Proximo, QStringLiteral("Próximo"), QStringLiteral("BtProximo")},
        proprio("BtRepetir"),
        proprio("BtIncluirFoto"),
        proprio("BbEstLocal"),
        proprio("BtEtiqueta"),
        proprio("btExportar"),
        {Botao::Ok, QStringLiteral("&Ok"), QStringLiteral("BtOk"), {}, 0},
        {Botao::Cancelar, QStringLiteral("&Cancelar"), QStringLiteral("BtCancelar")},
        {Botao::Sair, QStringLiteral("&Sair"), QStringLiteral("BtSair")},
    };
    d.botoesPorLinha = 10;
    d.chave = d.campos.front();
    return d;
}

} // namespace

const shell::DescricaoCadastro &descricaoCadProd()
{
    static const shell::DescricaoCadastro d = monta();
    return d;
}

const CampoCadastro *FCampoCadProd(const QString &nome)
{
    for (const CampoCadastro &c : descricaoCadProd().campos)
        if (c.nome == nome)
            return &c;
    return nullptr;
}

} // namespace produtos
