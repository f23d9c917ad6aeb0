#include "Parametros.h"

#include "security/Administrador.h"
#include "security/Alcada.h"
#include "security/HashSenha.h"
#include "security/LiberaParametro.h"
#include "security/SenhaLiberacao.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"

#include <QDate>

namespace cadastros {

namespace {

using T = TipoParametro;

// The user holds the supervisor right: a manager in CADUSUA, or the built-in administrator.
bool FUsuarioSupervisor(db::Conexao &conexao, const QString &usuario)
{
    if (seguranca::FUsuarioAdministrador(usuario))
        return true;
    const seguranca::CredenciaisUsuario c = seguranca::FCredenciaisDoUsuario(conexao, usuario);
    return c.situacao == seguranca::SituacaoCredenciais::Aceitas && c.ehGerente();
}

CampoParametro marca(const char *rotulo, const char *coluna, const char *aba)
{
    return {QString::fromUtf8(rotulo), QLatin1String(coluna), T::Marca, 1, {}, false, 0, 0,
            QString::fromUtf8(aba)};
}

CampoParametro texto(const char *rotulo, const char *coluna, int tamanho, const char *aba)
{
    return {QString::fromUtf8(rotulo), QLatin1String(coluna), T::Texto, tamanho, {}, false, 0, 0,
            QString::fromUtf8(aba)};
}

CampoParametro inteiro(const char *rotulo, const char *coluna, int minimo, int maximo, const char *aba)
{
    return {QString::fromUtf8(rotulo), QLatin1String(coluna), T::Inteiro, 0, {}, false, minimo, maximo,
            QString::fromUtf8(aba)};
}

CampoParametro numero(const char *rotulo, const char *coluna, int maximo, const char *aba)
{
    return {QString::fromUtf8(rotulo), QLatin1String(coluna), T::Valor, 0, {}, false, 0, maximo,
            QString::fromUtf8(aba)};
}

CampoParametro lista(const char *rotulo, const char *coluna,
                     std::initializer_list<std::pair<const char *, const char *>> v, const char *aba,
                     bool numerica = false)
{
    std::vector<OpcaoParametro> opcoes;
    for (const auto &[valor, legenda] : v)
        opcoes.push_back({QString::fromUtf8(valor), QString::fromUtf8(legenda)});
    return {QString::fromUtf8(rotulo),
            QLatin1String(coluna),
            numerica ? T::Inteiro : T::Texto,
            0,
            opcoes,
            numerica,
            0,
            0,
            QString::fromUtf8(aba)};
}

CampoParametro outro(T tipo, const char *rotulo, const char *coluna, const char *aba)
{
    return {QString::fromUtf8(rotulo),
            QLatin1String(coluna),
            tipo,
            tipo == T::Impressora ? 100 : (tipo == T::BancoCarteira ? 11 : 0),
            {},
            false,
            0,
            0,
            QString::fromUtf8(aba)};
}

const std::initializer_list<std::pair<const char *, const char *>> kChavesPesquisa = {
    {"Código Produto", "Código Produto"},
    {"Referência", "Referência"},
    {"Referência Fabricante", "Referência Fabricante"}};

DescricaoForm montaGerais()
{
    DescricaoTabela paracad{QStringLiteral("PARACAD"), QStringLiteral("Gerais"), false, {}};
    auto &c = paracad.campos;
    const char *g = "Gerais";
    c.push_back(inteiro("Ano base (século de anos com dois dígitos)", "ANOBASE", 0, 99, g));
    c.push_back(marca("Usar integração", "USARINTEG", g));
    c.push_back(marca("Gravar log de alterações", "USARLOG", g));
    c.push_back(
        marca("Solicitar senha de alçada para alterar parâmetros", "SOLICITASENHAALCADAPARAMETROS", g));
    c.push_back(outro(T::Senha, "Senha de liberação", "SENHALIBHASH", g));
    c.push_back(marca("Lista de filiais no login para todos os usuários", "ABRIRCOMBOFILIAIS", g));
    c.push_back(inteiro("Estação vinculada a uma filial (1 = sim)", "ACESSOFILIALLOCAL", 0, 1, g));
    c.push_back(texto("Filial da estação", "FILIALLOCAL", 2, g));
    c.push_back(marca("Cadastro de usuários somente no servidor", "ACESSACADUSUARIOSOMENTESERVIDOR", g));
    c.push_back(marca("Configuração de impressoras por filial", "CONFIGIMPRESSORAPORFILIAL", g));
    c.push_back(lista("Leitor biométrico", "MODELOLEITORDIGITAL", {{"", "Nenhum"}, {"0", "ZKFinger"}}, g));
    c.push_back(texto("Máscara de telefone", "MASCARATELEFONE", 30, g));
    c.push_back(marca("Usar tabelas de CEP dos Correios", "USARCEPCORREIOS", g));
    c.push_back(marca("Pesquisa de produtos mantém o contexto", "PESQCADPRODMANTERCONTEXTO", g));
    c.push_back(marca("Enviar arquivos fiscais pela internet", "ENVIAARQFISCINTERNET", g));
    c.push_back(marca("Numerar PDV pelo gerador", "USARGENPDV", g));
    c.push_back(numero("Prazo médio dos orçamentos", "PRAZOMEDIOORC", 0, g));
    c.push_back(texto("Código de feedback de orçamento finalizado", "CODIGOFEED1", 5, g));

    const char *cad = "Cadastros";
    c.push_back(marca("Bloquear CPF/CNPJ inválido de clientes", "BLOQCGCINVCLI", cad));
    c.push_back(marca("Bloquear inscrição estadual inválida de clientes", "BLOQIEINVCLI", cad));
    c.push_back(marca("Bloquear CPF/CNPJ inválido de fornecedores", "BLOQCGCINVFOR", cad));
    c.push_back(marca("Bloquear inscrição estadual inválida de fornecedores", "BLOQIEINVFOR", cad));
    c.push_back(marca("Bloquear CPF/CNPJ inválido de transportadoras", "BLOQCGCINVTRN", cad));
    c.push_back(marca("Bloquear inscrição estadual inválida de transportadoras", "BLOQIEINVTRN", cad));
    c.push_back(marca("Novos clientes bloqueados", "BLOQCLIAOCADASTRAR", cad));
    c.push_back(marca("Sem crédito para cliente com título vencido", "BLOQCLIDEBITO", cad));
    c.push_back(marca("Limite de crédito obrigatório", "OBRIGALIMITECREDITO", cad));
    c.push_back(lista("Código dos clientes", "CODCLIENTEEMP",
                      {{"N", "Sequencial"}, {"S", "Por filial"}, {"M", "Digitado"}}, cad));
    c.push_back(lista("Código dos fornecedores", "CODFORNECEMP",
                      {{"N", "Sequencial"}, {"S", "Por filial"}, {"M", "Digitado"}}, cad));
    c.push_back(lista("Código dos produtos", "CODEMPRESAPROD",
                      {{"N", "Maior código + 1"},
                       {"S", "Filial + contador"},
                       {"E", "Segundo dígito da filial + contador"},
                       {"M", "Digitado"}},
                      cad));
    c.push_back(inteiro("Código dos médicos com a filial (1 = sim)", "CODMEDICOEMP", 0, 1, cad));
    c.push_back(inteiro("Mostrar comissão do fornecedor (1 = sim)", "COMISSAOFORNECEDOR", 0, 1, cad));
    c.push_back(marca("Controla farmácia popular", "CONTROLAFARMACIAPOPULAR", cad));
    c.push_back(marca("Dados oftalmológicos dos clientes", "DADOSOFTALMOLOGICOSCLI", cad));
    c.push_back(lista("Gravar receitas", "GRAVARRECEITAS", {{"C", "Consultas"}, {"P", "Prescrições"}}, cad));
    c.push_back(marca("Histórico pela média de 3 meses", "HISTMEDIA3MESES", cad));
    c.push_back(marca("Fornecedores pela retaguarda web", "INTEGRAWEBRETAGUARDA", cad));

    const char *fin = "Financeiro";
    c.push_back(marca("Campos de integração nas condições de pagamento", "HABILITACAMPOSINTEGCONDPAG", fin));
    c.push_back(marca("Liquidar documentos à vista a pagar", "LIQUIDARDOCAVISTAPAGAR", fin));
    c.push_back(lista("Documentos à vista a receber", "LIQUIDARDOCAVISTAREC",
                      {{"N", "Em aberto"}, {"S", "Liquidados"}, {"2", "Não gerar"}}, fin));
    c.push_back(marca("Pedir conta caixa no produto", "PEDIRCONTACXAPROD", fin));
    c.push_back(marca("ICMS por região", "ICMSPORREGIAO", fin));
    c.push_back(marca("Substituição tributária na saída", "SUBSTRIBSAIDA", fin));
    c.push_back(texto("Tipo de venda pós-pago", "TIPOVENDAPOSPG", 4, fin));
    c.push_back(texto("Forma de pagamento de cheques pré-datados", "FORMAPGTOCHPRE", 2, fin));
    c.push_back(texto("Forma de pagamento a receber", "FORMAPGTORECEB", 2, fin));
    c.push_back(texto("Forma de pagamento de convênios", "FORMAPGTOCONV", 2, fin));
    c.push_back(lista("Excluir entrada: custos anteriores", "RETCUSTOANTNF",
                      {{"1", "Retornar sem perguntar"}, {"2", "Perguntar"}}, fin, true));

    const char *livres = "Campos livres";
    static const char *const clie[] = {
        "CAMPOLIVRECLIE1", "CAMPOLIVRECLIE2", "CAMPOLIVRECLIE3", "CAMPOLIVRECLIE4", "CAMPOLIVRECLIE5",
        "CAMPOLIVRECLIE6", "CAMPOLIVRECLIE7", "CAMPOLIVRECLIE8", "CAMPOLIVRECLIE9", "CAMPOLIVRECLIE10"};
    static const char *const rotClie[] = {"Cliente 1", "Cliente 2", "Cliente 3", "Cliente 4", "Cliente 5",
                                          "Cliente 6", "Cliente 7", "Cliente 8", "Cliente 9", "Cliente 10"};
    for (int i = 0; i < 10; ++i)
        c.push_back(texto(rotClie[i], clie[i], 30, livres));
    c.push_back(texto("Fornecedor 1", "CAMPOLIVREFORN1", 30, livres));
    c.push_back(texto("Fornecedor 2", "CAMPOLIVREFORN2", 30, livres));
    c.push_back(texto("Produto 1", "CAMPOLIVREPROD1", 30, livres));
    c.push_back(texto("Produto 2", "CAMPOLIVREPROD2", 30, livres));
    c.push_back(texto("Produto 3", "CAMPOLIVREPROD3", 30, livres));
    c.push_back(texto("Produto 4", "CAMPOLIVREPROD4", 30, livres));

    const char *pq = "Pesquisa";
    DescricaoTabela parapesq{QStringLiteral("PARAPESQ"),
                             QStringLiteral("Pesquisa"),
                             false,
                             {lista("Primeira chave de pesquisa", "CHAVE1", kChavesPesquisa, pq),
                              lista("Segunda chave de pesquisa", "CHAVE2", kChavesPesquisa, pq),
                              lista("Terceira chave de pesquisa", "CHAVE3", kChavesPesquisa, pq),
                              marca("Listar produtos com a mesma referência", "GRIDREFREP", pq),
                              marca("Busca inteligente por referência", "BUSCAINTELIGREF", pq)}};
    const char *in = "Integração";
    DescricaoTabela paraint{QStringLiteral("PARAINT"),
                            QStringLiteral("Integração"),
                            false,
                            {marca("Integrar entradas e saídas", "IMPENTRADAS_SAIDAS", in),
                             marca("Integrar PDV não fiscal", "IMPPDVNAOFISCAL", in),
                             marca("Integrar contas a receber", "IMPRECEBER", in),
                             marca("Integrar notas fiscais de saída", "INTEGRANFSAIDA", in),
                             marca("Integrar contas a pagar", "IMPCONTASPAGAR", in)}};
    const char *ct = "Contabilidade";
    DescricaoTabela paractb{QStringLiteral("PARACTB"),
                            QStringLiteral("Contabilidade"),
                            false,
                            {texto("Máscara do plano de contas", "MASCARACTB", 20, ct),
                             marca("Plano de contas por filial", "CONTASPORFILIAL", ct),
                             texto("Conta de débito do frete", "CONTADEBITOFRETE", 7, ct)}};
    return {QStringLiteral("FCadPaGe"),
            QStringLiteral("Cadastro de Parâmetros Gerais"),
            {paracad, parapesq, paraint, paractb}};
}

DescricaoForm montaLocais()
{
    DescricaoTabela parafat{QStringLiteral("PARAFAT"), QStringLiteral("Faturamento"), false, {}};
    auto &f = parafat.campos;
    const char *g = "gerais";
    f.push_back(texto("Para vendas a vista, se gerar caixa, usar a conta", "CTACXAVDVISTA", 7, g));
    f.push_back(texto("Para vendas pré-datadas, se gerar caixa, usar a conta", "CTACXAVDPRE", 7, g));
    f.push_back(marca("Controla Venda de Produto Fracionado", "CONTROLAPRODUTOFRACIONADO", g));
    f.push_back(marca("Controla grade", "CONTROLEGRADE", g));
    f.push_back(marca("Controla lote", "CONTROLELOTE", g));
    f.push_back(marca("Controla série", "CONTROLESERIE", g));
    f.push_back(inteiro("Tamanho máximo da série", "TAMANHOSERIAL", 0, 0, g));
    f.push_back(marca("Controla receituário", "CONTROLERECEITUARIO", g));
    f.push_back(marca("Usa kit", "USAKIT", g));
    f.push_back(marca("Usa controle de projetos", "USACONTROLEPROJETOS", g));
    f.push_back(marca("Usa ANVISA", "USAANVISA", g));
    // The price columns keep four decimals.
    f.push_back(inteiro("Decimais dos preços dos produtos", "DECIMAISPRECOSPRODUTO", 0, 4, g));
    f.push_back(texto("Nome da segunda moeda", "NOMESEGUNDAMOEDA", 10, g));
    f.push_back(outro(T::Data, "Data de bloqueio do estoque", "DT_MOVBLOQUEIO", g));
    f.push_back(marca("Validar estoque", "VALIDARESTOQUE", g));
    f.push_back(lista("Lote inexistente ou sem saldo", "AVISANAOEXISTELOTE",
                      {{"0", "Bloquear"}, {"1", "Avisar"}, {"2", "Aceitar"}}, g, true));
    f.push_back(lista("Lotes das saídas", "CONFLOTESAIDA",
                      {{"0", "Propor automaticamente"}, {"1", "Não propor"}}, g, true));
    f.push_back(marca("Baixar lote na venda", "BAIXARLOTENAVENDA", g));
    f.push_back(texto("Fórmula do preço de custo", "FORMULAPC", 250, g));
    f.push_back(texto("Fórmula do preço de venda", "FORMULAPV", 250, g));
    f.push_back(lista("Atualizar preço de venda pela fórmula", "ATUALIZARPV",
                      {{"0", "Nunca"}, {"1", "Sempre"}, {"2", "Após confirmação"}}, g));
    f.push_back(marca("Custo acumulativo", "CUSTOACUMULATIVO", g));
    f.push_back(marca("Custo pela ordem de compra", "CUSTOPELAOC", g));
    f.push_back(marca("Custo calculado em todas as filiais", "PRECOCUSTOINT", g));
    f.push_back(marca("ICMS no lucro do produto", "USARICMLUCROPRODUTO", g));
    f.push_back(texto("Operações que gravam custo", "GRAVACUSTO", 100, g));
    f.push_back(marca("Conferir movimento ao gravar PDV", "CHECAGRVESTPDV", g));
    f.push_back(marca("Conferir movimento na digitação de NF", "CHECAGRVDIGEMNF", g));
    f.push_back(marca("Conferir movimento ao cancelar faturamento", "CHECAGRVCANCFAT", g));
    f.push_back(marca("Conferir movimento nas entradas e saídas", "CHECAGRVESTENTSAI", g));
    f.push_back(marca("Grade manual na importação de orçamento", "GRIDMANUALIMPORC", g));
    f.push_back(texto("Conta caixa do spread", "CONTACXASPREAD", 7, g));

    const char *nf = "Notas Fiscais";
    f.push_back(lista("Tipo de controle da substituição tributária", "TIPOCONTROLESUBST",
                      {{"0", "Média dos itens"}, {"1", "Por item"}, {"2", "Por rateio"}}, nf));
    const char *bol = "Informações para impressão de boleta no Agrup Docs e NF.";
    f.push_back(outro(T::BancoCarteira, "Banco / Carteira", "BANCOCARTBOLETANF", bol));
    f.push_back(lista("Tipo de boleta", "TIPOIMPBOLETA", {{"M", "Pré-impressa"}, {"B", "Bancária"}}, bol));
    f.push_back(outro(T::Impressora, "Impressora da boleta", "IMPRESSORABOLETA", bol));
    f.push_back(
        lista("Boletas pelo componente bancário", "IMPBOLETAPP", {{"0", "Não"}, {"1", "Sim"}}, bol, true));
    f.push_back(marca("Imprimir boleta após faturar", "IMPBOLETAAPOSFATURAR", bol));
    f.push_back(lista("Mensagem da boleta", "TIPOMENSAGEMBOLETA",
                      {{"0", "Mensagem fixa"}, {"1", "Observação do título"}, {"2", "Nenhuma"}}, bol, true));
    f.push_back(lista("Numeração do receber", "TIPONUMREC",
                      {{"N", "Pelo tipo de documento"}, {"D", "Duplicata"}}, nf));
    f.push_back(texto("Tipo de documento da NF", "TIPODOCTONF", 2, nf));
    f.push_back(texto("Tipo de documento do pedido", "TIPODOCTOPED", 2, nf));
    f.push_back(texto("Tipo de documento do frete a pagar", "TIPODOCPAGARFRETE", 2, nf));
    f.push_back(marca("Um receber por nota", "UMRECEBERPORNOTA", nf));
    f.push_back(texto("Cliente à vista", "CLIENTEAV", 8, nf));
    f.push_back(marca("Gerar NF para o cliente à vista", "GERANFCLIENTEAV", nf));
    f.push_back(marca("Parar no CFOP que não serve ao estado do cliente", "AVISARNOPERRO", nf));
    f.push_back(marca("Mensagens fiscais com os produtos", "MENSPROD", nf));
    f.push_back(marca("Numerar pedidos automaticamente", "NUMERARPEDAUTO", nf));
    f.push_back(marca("Placa do veículo da transportadora", "PLACAVEICULOTRANSP", nf));
    f.push_back(texto("Grupos agrupáveis", "GRUPOSAGRUPAVEIS", 250, nf));
    f.push_back(marca("Quantidade 1 nos agrupáveis", "IMPRIMEQTD1AGRUPAVEIS", nf));
    f.push_back(lista("CPF/CNPJ repetido", "BLOQUEIACPFCGC",
                      {{"0", "Bloquear"}, {"1", "Avisar"}, {"2", "Bloquear sem aviso"}}, nf));
    f.push_back(marca("Base de ICMS reduzida", "ICMSBASEREDUZIDA", nf));
    f.push_back(marca("Tributação única da região 00", "TRIBUNICAREGIAO00", nf));
    f.push_back(texto("Região 00", "REGIAO00", 100, nf));
    f.push_back(texto("Região 01", "REGIAO01", 100, nf));
    f.push_back(texto("Região 02", "REGIAO02", 100, nf));
    f.push_back(texto("Região 03", "REGIAO03", 100, nf));

    DescricaoTabela paratlm{QStringLiteral("PARATLM"), QStringLiteral("Operação"), false, {}};
    auto &t = paratlm.campos;
    const char *op = "Operação";
    t.push_back(marca("Baixar estoque na própria digitação de NF", "BAIXAESTOQUENFAUTO", op));
    t.push_back(lista("Substituição tributária antecipada", "CALCSUBSTCUSTO",
                      {{"N", "Não"}, {"S", "Pelos preços de custo"}, {"T", "Pela última entrada"}}, op));
    t.push_back(texto("Substituição da entrada na saída", "CALCSUBSTENTRADANASAIDA", 1, op));
    t.push_back(texto("Projeto do relatório laser", "CAMINHOIMPLASER", 250, op));
    t.push_back(texto("Segundo projeto do relatório laser", "CAMINHOIMPLASER2", 250, op));
    t.push_back(inteiro("Itens do primeiro projeto", "NUMITENSMEIAPAG", 0, 0, op));
    t.push_back(texto("Operação de NF de serviço dentro do estado", "CODOPERNFSERVDENTROEST", 3, op));
    t.push_back(texto("Operação de NF de serviço fora do estado", "CODOPERNFSERVFORAEST", 3, op));
    t.push_back(texto("Operação de pronta entrega", "CODOPERPRONTAENTRE", 3, op));
    t.push_back(texto("Operação de devolução de pronta entrega", "CODOPERPRONTAENTREDEV", 3, op));
    t.push_back(texto("Operações que não gravam preço de venda", "GRAVAVENDA", 100, op));
    t.push_back(lista("Estoque por local", "CONTESTOQUELOCAL", {{"0", "Não"}, {"1", "Sim"}}, op, true));
    t.push_back(marca("Controle de entrega futura", "CONTROLEENTREGAFUTURA", op));
    t.push_back(marca("Data de nascimento obrigatória", "DATANASCIMENTOOBRIGATORIO", op));
    t.push_back(marca("Despesa acessória do cliente", "DESPACESSORIACLIENTE", op));
    t.push_back(marca("Estoque em trânsito", "ESTOQUEEMTRANSITO", op));
    t.push_back(marca("Ficha cadastral do cliente", "EXIBEFICHACADASTRALCLIENTE", op));
    t.push_back(marca("Fator de conversão das unidades", "FATORCONVERSAOUNID", op));
    t.push_back(marca("Importar somente orçamentos fechados no caixa", "IMPORTAORCAMENTOFAT", op));
    t.push_back(marca("Lote exige fabricante", "OBRIGAFABRICANTELOTE", op));
    t.push_back(marca("Orçamento com proposta", "ORCCOMPROPOSTA", op));
    t.push_back(marca("Ratear frete ao importar", "RATEIAFRETEAOIMPORTAR", op));
    t.push_back(marca("Acréscimo de preço editável", "USAACRESCIMOPRECOEDITAVEL", op));
    t.push_back(marca("Número da NF pelo gerador", "USARGENERATORNUMNF", op));
    t.push_back(marca("Código de feedback na NFS", "UTILIZACODFEEDNFS", op));
    t.push_back(inteiro("Validade do cadastro de clientes (dias)", "VALIDADECADASTRO", 0, 0, op));
    t.push_back(
        lista("Validação de múltiplos no orçamento", "VALIDAMULTIPLOSORC", {{"A", "A"}, {"B", "B"}}, op));
    t.push_back(marca("DAV somente na impressora fiscal", "IMPRIMEDAVIMPFISCAL", op));
    t.push_back(marca("Incluir produto com um Enter no PDV", "PDVINCLUIPRODAUTO", op));
    t.push_back(marca("Selecionar operação no PDV", "SELECIONACODOPERPDV", op));
    t.push_back(marca("Travar prazo do cliente ao encerrar PDV", "TRAVAPRAZOENCERRAPDV", op));
    t.push_back(marca("Vendedor 2 desabilitado no orçamento", "USAVENDEDOR2ORC", op));
    t.push_back(marca("Créditos de todas as filiais", "USARCREDITOTODASFILIAIS", op));
    t.push_back(marca("Busca inteligente por referência", "BUSCAINTELIGREF", op));
    CampoParametro dispensa = marca("Dispensar a checagem de estoque na importação de pedidos do PDV",
                                    "DISPENSACHECAGEMESTOQUEIMPPDV", op);
    dispensa.protegido = true;
    t.push_back(dispensa);

    const char *n = "NF";
    DescricaoTabela paranf{
        QStringLiteral("PARANF"),
        QStringLiteral("Nota Fiscal"),
        false,
        {lista("Texto de PIS/COFINS", "CALCTRIBUTPISCOFINS", {{"S", "Tributado/retido"}, {"I", "Isenção"}},
               n),
         marca("Considerar desconto no IPI", "CONSIDERADESCONTOIPI", n),
         marca("Frete e taxa do orçamento como despesas", "FRETEORCAMENTODESPACESSORIAS", n),
         marca("CFOP do produto na importação", "IMPORTACFOPORCPDV", n),
         texto("Tipo de documento da NF de serviço", "TIPODOCTONFS", 2, n),
         marca("Rateio do caixa por centro de custo", "USARATEIOCXACENTROCUSTO", n),
         marca("Utiliza REDF", "UTILIZAREDF", n),
         marca("Atualizar todas as grades", "ATUALIZATODASGRADES", n)}};

    const char *e = "NF-e";
    DescricaoTabela paranfe{
        QStringLiteral("PARANFE"),
        QStringLiteral("NF-e da filial"),
        true,
        {lista("Ambiente", "TIPOAMBIENTE", {{"", "Não emite NF-e"}, {"1", "Produção"}, {"2", "Homologação"}},
               e),
         texto("Portal fiscal", "PORTALFISCAL", 100, e),
         texto("Versão de distribuição do XML", "VERSAOPROCDISTXML", 10, e),
         lista("Regime tributário", "CODREGTRIBUT",
               {{"1", "Simples Nacional"}, {"2", "Simples Nacional - excesso"}, {"3", "Regime Normal"}}, e),
         marca("Imprimir DAV no DANFE", "IMPDAVDANFE", e),
         marca("Número do pedido nos dados adicionais", "IMPPEDDADOSADIC", e),
         marca("Permite crédito do Simples Nacional", "PERMCREDITO", e),
         numero("Alíquota do crédito", "ALIQCREDITO", 100, e), marca("Log da NF-e", "LOG", e),
         texto("Endereço da consulta", "URLCONSKVZINFORMATICA", 250, e)}};

    return {QStringLiteral("FCdPaFa"),
            QStringLiteral("Cadastro de Parâmetros Locais"),
            {parafat, paratlm, paranf, paranfe}};
}

} // namespace

const DescricaoForm &descricaoParametrosGerais()
{
    static const DescricaoForm d = montaGerais();
    return d;
}

const DescricaoForm &descricaoParametrosLocais()
{
    static const DescricaoForm d = montaLocais();
    return d;
}

ServicoParametros::ServicoParametros(db::Conexao &conexao, const DescricaoForm &descricao)
    : m_conexao(conexao), m_descricao(descricao)
{
}

std::vector<const CampoParametro *> ServicoParametros::camposPresentes(const DescricaoTabela &tabela) const
{
    const db::Resultado r =
        m_conexao.consultar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_FIELDS "
                                           "WHERE RDB$RELATION_NAME = :PTABELA"),
                            {{QStringLiteral("PTABELA"), tabela.tabela}});
    QStringList existentes;
    for (const db::Linha &l : r)
        existentes << l.texto(u"CAMPO");
    std::vector<const CampoParametro *> v;
    for (const CampoParametro &c : tabela.campos)
        if (existentes.contains(c.coluna))
            v.push_back(&c);
    return v;
}

ValoresParametros ServicoParametros::carrega(const QString &codEmpresa) const
{
    ValoresParametros valores;
    for (const DescricaoTabela &t : m_descricao.tabelas) {
        ValoresTabela &vt = valores[t.tabela];
        const auto campos = camposPresentes(t);
        if (campos.empty())
            continue;
        QStringList colunas;
        for (const CampoParametro *c : campos)
            colunas << c->coluna;
        // Column names come from the descriptions, never from input.
        const QString sql = t.porFilial ? QStringLiteral("SELECT %1 FROM %2 WHERE CODEMPRESA = :PCODEMPRESA")
                                              .arg(colunas.join(QStringLiteral(", ")), t.tabela)
                                        : QStringLiteral("SELECT FIRST 1 %1 FROM %2")
                                              .arg(colunas.join(QStringLiteral(", ")), t.tabela);
        const db::Resultado r = t.porFilial
                                    ? m_conexao.consultar(sql, {{QStringLiteral("PCODEMPRESA"), codEmpresa}})
                                    : m_conexao.consultar(sql);
        for (const CampoParametro *c : campos) {
            if (c->tipo == T::Senha || r.vazio())
                vt[c->coluna] = db::Nulo;
            else
                vt[c->coluna] = r.primeira().valor(c->coluna);
        }
    }
    return valores;
}

db::Valor ServicoParametros::converte(const CampoParametro &campo, const QString &textoDigitado)
{
    const bool livre =
        campo.tipo == T::Texto || campo.tipo == T::Impressora || campo.tipo == T::BancoCarteira;
    const QString s = livre ? textoDigitado : textoDigitado.trimmed();
    const auto fora = [&] {
        return shell::ErroNegocio(campo.maximo > 0
                                      ? QStringLiteral("O campo \"%1\" deve estar entre %2 e %3.")
                                            .arg(campo.rotulo)
                                            .arg(campo.minimo)
                                            .arg(campo.maximo)
                                      : QStringLiteral("O campo \"%1\" não pode ser menor que %2.")
                                            .arg(campo.rotulo)
                                            .arg(campo.minimo));
    };
    const auto invalido = [&] {
        return shell::ErroNegocio(QStringLiteral("Valor inválido no campo \"%1\".").arg(campo.rotulo));
    };
    if (!campo.valores.empty()) {
        const QString escolhido = textoDigitado.trimmed();
        // Nothing chosen keeps the column empty, as an older database leaves it.
        if (escolhido.isEmpty())
            return db::Nulo;
        for (const OpcaoParametro &o : campo.valores)
            if (o.valor == escolhido)
                return campo.numerica ? db::Valor(std::int64_t(escolhido.toInt())) : db::Valor(escolhido);
        throw invalido();
    }
    switch (campo.tipo) {
    case T::Marca:
        if (s == QLatin1String("S"))
            return QStringLiteral("S");
        return campo.vazioDesmarcado ? db::Nulo : db::Valor(QStringLiteral("N"));
    case T::Texto:
    case T::Impressora:
    case T::BancoCarteira:
    case T::Senha:
        if (campo.tamanho > 0 && s.size() > campo.tamanho)
            throw shell::ErroNegocio(QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres.")
                                         .arg(campo.rotulo)
                                         .arg(campo.tamanho));
        return s.trimmed().isEmpty() ? db::Nulo : db::Valor(s);
    case T::Inteiro: {
        if (s.isEmpty())
            return db::Nulo;
        bool ok = false;
        const int n = s.toInt(&ok);
        if (!ok)
            throw invalido();
        if (n < campo.minimo || (campo.maximo > 0 && n > campo.maximo))
            throw fora();
        return std::int64_t(n);
    }
    case T::Valor: {
        if (s.isEmpty())
            return db::Nulo;
        const auto d = shell::FLeNumeroDigitado(s, 2);
        if (!d)
            throw invalido();
        if (*d < Decimal(campo.minimo) || (campo.maximo > 0 && *d > Decimal(campo.maximo)))
            throw fora();
        return *d;
    }
    case T::Data: {
        if (s.isEmpty() || s == QLatin1String("/  /"))
            return db::Nulo;
        const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw shell::ErroNegocio(QStringLiteral("Data inválida no campo \"%1\".").arg(campo.rotulo));
        return d;
    }
    default:
        break;
    }
    return db::Nulo;
}

bool ServicoParametros::grava(const shell::Sessao &sessao, const ValoresParametros &valores,
                              const QString &codEmpresa, const std::function<void(db::Conexao &)> &tambem)
{
    // Every value is checked before anyone is asked for a release.
    struct Mudanca
    {
        const DescricaoTabela *tabela;
        std::vector<std::pair<QString, db::Valor>> colunas;
    };
    std::vector<Mudanca> mudancas;
    const ValoresParametros atuais = carrega(codEmpresa);
    for (const DescricaoTabela &t : m_descricao.tabelas) {
        const auto it = valores.find(t.tabela);
        if (it == valores.end())
            continue;
        Mudanca m{&t, {}};
        for (const CampoParametro *c : camposPresentes(t)) {
            const auto v = it->second.find(c->coluna);
            if (v == it->second.end())
                continue;
            db::Valor valor = v->second;
            if (c->tipo == T::Senha) {
                // Blank keeps the stored release password; a new one is kept only as its hash.
                const QString senha = db::paraTexto(valor);
                if (senha.isEmpty())
                    continue;
                valor = seguranca::FGeraHashSenhaLiberacao(senha);
            } else if (atuais.at(t.tabela).count(c->coluna) && atuais.at(t.tabela).at(c->coluna) == valor) {
                continue;
            }
            m.colunas.emplace_back(c->coluna, valor);
        }
        if (!m.colunas.empty())
            mudancas.push_back(std::move(m));
    }
    if (codEmpresa.trimmed().isEmpty())
        for (const Mudanca &m : mudancas)
            if (m.tabela->porFilial)
                throw shell::ErroNegocio(QStringLiteral("Informe a filial."));
    // A protected switch: turned on only by a supervisor; its audit rows are written below.
    std::vector<std::pair<const DescricaoTabela *, std::pair<const CampoParametro *, db::Valor>>> protegidos;
    for (const Mudanca &m : mudancas)
        for (const auto &[coluna, valor] : m.colunas)
            for (const CampoParametro *c : camposPresentes(*m.tabela))
                if (c->coluna == coluna && c->protegido)
                    protegidos.push_back({m.tabela, {c, valor}});
    for (const auto &[tabela, campo] : protegidos)
        if (db::paraTexto(campo.second) == QLatin1String("S") &&
            !FUsuarioSupervisor(m_conexao, sessao.UsuarioAtual))
            throw shell::ErroNegocio(
                QStringLiteral("Somente um supervisor pode ligar \"%1\".").arg(campo.first->rotulo));
    if (!seguranca::FLiberaParametro(m_descricao.nome, true))
        return false;

    db::Transacao tr(m_conexao);
    // First: a form that locks its row takes the lock before the described columns are written.
    if (tambem)
        tambem(m_conexao);
    for (const Mudanca &m : mudancas) {
        const DescricaoTabela &t = *m.tabela;
        QStringList atribuicoes, nomes, marcadores;
        for (const auto &[coluna, valor] : m.colunas) {
            atribuicoes << QStringLiteral("%1 = :P%1").arg(coluna);
            nomes << coluna;
            marcadores << QStringLiteral(":P%1").arg(coluna);
        }
        const QString alterados = nomes.join(QStringLiteral(", "));
        const QString onde = t.porFilial ? QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA") : QString();
        db::Comando atualiza = m_conexao.preparar(
            QStringLiteral("UPDATE %1 SET %2%3").arg(t.tabela, atribuicoes.join(QStringLiteral(", ")), onde));
        for (const auto &[coluna, valor] : m.colunas)
            atualiza.bind(QStringLiteral("P") + coluna, valor);
        if (t.porFilial)
            atualiza.bind(u"PCODEMPRESA", codEmpresa);
        atualiza.executar();
        if (atualiza.linhasAfetadas() == 0) {
            // No row yet (a branch without its row, or a single-row table emptied by hand).
            if (t.porFilial) {
                nomes.prepend(QStringLiteral("CODEMPRESA"));
                marcadores.prepend(QStringLiteral(":PCODEMPRESA"));
            }
            db::Comando insere = m_conexao.preparar(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(t.tabela, nomes.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))));
            for (const auto &[coluna, valor] : m.colunas)
                insere.bind(QStringLiteral("P") + coluna, valor);
            if (t.porFilial)
                insere.bind(u"PCODEMPRESA", codEmpresa);
            insere.executar();
        }
        shell::PGravaMovLogDbx(m_conexao, sessao, t.tabela, t.porFilial ? codEmpresa : t.tabela,
                               QStringLiteral("A"), alterados.left(250));
    }
    for (const auto &[tabela, campo] : protegidos) {
        const ValoresTabela &antes = atuais.at(tabela->tabela);
        const auto anterior = antes.find(campo.first->coluna);
        const QString velho = anterior == antes.end() ? QString() : db::paraTexto(anterior->second);
        shell::PGravaMovLog(m_conexao, sessao, tabela->tabela, campo.first->coluna, QStringLiteral("A"),
                            QStringLiteral("%1: %2 -> %3")
                                .arg(campo.first->coluna, velho, db::paraTexto(campo.second))
                                .left(250));
    }
    tr.confirmar();
    return true;
}

} // namespace cadastros
