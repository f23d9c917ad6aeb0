#include "pdv/ConfiguracaoPdv.h"

#include "pdv/GruposEtiqueta.h"
#include "pdv/MensagensPdv.h"
#include "registers/AcessoCadastros.h"
#include "security/HashSenha.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/texto/Funcoes.h"

#include <set>

namespace pdv {

namespace {

using T = TipoAjuste;

// Pages of the form.
enum Pagina
{
    Gerais,
    Comissao,
    Clientes,
    Pagamento,
    Preco,
    Produtos,
    Etiquetas,
    Senhas,
    Balanca,
    Troca
};
constexpr int kRentabilidade = 11;

AjustePdv aj(const char *nome, const char *tabela, const char *coluna, T tipo, int pagina, const char *rotulo,
             std::vector<OpcaoAjuste> opcoes = {})
{
    AjustePdv a;
    a.nome = QLatin1String(nome);
    a.tabela = QLatin1String(tabela);
    a.coluna = QString::fromLatin1(coluna ? coluna : nome).toUpper();
    a.tipo = tipo;
    a.pagina = pagina;
    a.rotulo = QString::fromUtf8(rotulo);
    a.opcoes = std::move(opcoes);
    return a;
}

AjustePdv fat(const char *nome, const char *coluna, int pagina, const char *rotulo, T tipo = T::Marca)
{
    return aj(nome, "PARAFAT", coluna, tipo, pagina, rotulo);
}
AjustePdv tlm(const char *nome, const char *coluna, int pagina, const char *rotulo, T tipo = T::Marca)
{
    return aj(nome, "PARATLM", coluna, tipo, pagina, rotulo);
}
AjustePdv ppdv(const char *nome, const char *coluna, int pagina, const char *rotulo, T tipo = T::Marca)
{
    return aj(nome, "PARAPDV", coluna, tipo, pagina, rotulo);
}

std::vector<OpcaoAjuste> itens(std::initializer_list<const char *> legendas)
{
    std::vector<OpcaoAjuste> r;
    for (const char *l : legendas)
        r.push_back({QString(), QString::fromUtf8(l)});
    return r;
}

std::vector<OpcaoAjuste> valores(std::initializer_list<std::pair<const char *, const char *>> pares)
{
    std::vector<OpcaoAjuste> r;
    for (const auto &[v, l] : pares)
        r.push_back({QLatin1String(v), QString::fromUtf8(l)});
    return r;
}

AjustePdv com(AjustePdv a, auto &&ajusta)
{
    ajusta(a);
    return a;
}

// PARAFAT
std::vector<AjustePdv> ajustesParafat()
{
    const auto limite = valores({{"N", "Não conferir"}, {"S", "Pedir senha"}, {"P", "Proibir"}});
    return {
        fat("InfPraz", nullptr, Pagamento, "Informar prazo"),
        fat("InfObserv", nullptr, Gerais, "Informar observação."),
        fat("InfTroco", nullptr, Pagamento, "Informar o troco."),
        fat("InfVend", nullptr, Comissao, "Informar vendedor."),
        fat("InfTVenda", nullptr, Preco, "Informar tipo de venda"),
        fat("AltComis", nullptr, Comissao, "Alterar comissão."),
        fat("BlVdPrCus", nullptr, Preco, "Bloquear venda abaixo do preço de custo"),
        fat("BlVdPrVista", nullptr, Preco, "Bloquear venda por preço inferior ao preço a vista"),
        fat("AltNumCop", nullptr, Gerais, "Alterar Nº cópias ao imprimir."),
        fat("CkTranspt", "UsaTranspt", Gerais, "Pedir transportadora"),
        fat("ckGeraCredCheque", "GeraCredChq", Pagamento, "Crédito p/troco cheque"),
        fat("ImpCarne", "CarnePadrao", Pagamento, "Imprimir carnê"),
        fat("ImpPromissorias", nullptr, Pagamento, "Imprimir promissórias"),
        fat("cbImpPromisTotal", "PromissoriaVlrTotal", Pagamento, "Imprimir só o total"),
        fat("NumPdvIgualOrc", nullptr, Gerais, "Número PDV deve ser igual ao número do orçamento"),
        fat("GRNumerarPdv", "NumerarPdvAuto", Gerais, "Numerar PDV automático"),
        fat("ConfItemPdv", nullptr, Produtos, "Confirmar ítem"),
        fat("BloqueiaSomatorio", nullptr, Gerais, "Bloquear somatório PDV"),
        fat("UsaCliente2", nullptr, Clientes, "Informar cliente 2"),
        fat("PedirTipoPrecoPDV", nullptr, Preco,
            "Pedir (no cabeçalho) o tipo de preço no pdv (1, 2, 3, 4 ou Custo)"),
        fat("BloqImpOrcInv", nullptr, Produtos, "Não importa orçamentos se não houver estoque"),
        fat("InfVenIn", "PedeVendInicioPdv", Comissao, "Informar vendedor ao abrir."),
        fat("InfCodBarraVend", "INFCODBARRASVEND", Comissao,
            "Informar código de barras ao invés do código vendedor"),
        fat("AcProRep", "AceitarProdutosRepetidos", Produtos, "Aceitar produtos repetidos"),
        fat("FaturarPDVNoF11", nullptr, Pagamento,
            "Faturamento rápido F11 (gera contas a receber e caixa p/ prazo 000)"),
        fat("PedirContaCxaF9Pdv", nullptr, Pagamento, "Pedir conta caixa vendas a prazo (F9)"),
        fat("InfCliente", nullptr, Clientes, "Informar cliente"),
        fat("ExibeInfCadCliente", nullptr, Clientes,
            "Exibir informações de clientes em débito/acima do limite (ao digitar o código)"),
        fat("AlteraPdvImp", nullptr, Gerais, "Bloquear PDV com orçamento importado"),
        fat("UsaReserva", nullptr, Gerais, "Usar reserva"),
        fat("SegundoNumPDV", "PedirSegNumPDV", Gerais, "Pedir 2º número no PDV."),
        fat("AltData", "InfDataPDV", Gerais, "Alterar data PDV"),
        fat("AvisaQteItensPdv", nullptr, Gerais, "Avisa que a qtde de itens (do tabulador) foi atingida"),
        fat("ChbUsaAberturaCaixa", "UsaAberturaCaixa", Gerais, "Usar abertura de caixa"),
        fat("Credito", "UsarCredito", Clientes, "Usar crédito dos clientes", T::Opcao),
        fat("ModRota", "MudarRotaCliente", Clientes, "Modificar rota dos clientes ", T::Opcao),
        fat("RdUsuarTroca", "UsarTroca", Troca, "Utiliza troca?", T::Opcao),
        fat("RadioMexerPreco", "MexerPrecoTroca", Troca, "Altera preço de troca", T::Opcao),
        fat("cbGeraLancSaidaCxa", "GERALANTROCO", Troca, "Gera lançamento de troco no caixa. (Saída)"),
        fat("ckInsereFrete", "NAOINSEREFRETE", Gerais, "Não inserir valor do frete no valor do pedido",
            T::MarcaOuNulo),
        fat("CkComissaoVisivel", "COMISSAOVISIVEL", Comissao, "Visualizar comissão.", T::MarcaInteira),
        com(fat("rgCxaCheque", "GerarCxaPre", Pagamento, "Integração de caixa dos cheques:", T::Opcao),
            [](AjustePdv &a) {
                a.opcoes = valores(
                    {{"S", "De todos os cheques"}, {"N", "Apenas cheque à vista"}, {"X", "Não gerar"}});
                a.padrao = 2;
                a.outroValor = 2;
            }),
        com(fat("RgValidEstPDV", "ValidarEstoquePDV", Produtos, "Validar estoque PDV?", T::Opcao),
            [](AjustePdv &a) {
                a.opcoes = valores({{"S", "Sim"}, {"N", "Não"}, {"A", "Avisa"}, {"F", "Apenas ao faturar"}});
                a.comparar = 1;
                a.padrao = -1;
            }),
        com(fat("ClienteAtrasoPdv", nullptr, Clientes, "Clientes em atraso no PDV, ao gerar receber ",
                T::Indice),
            [](AjustePdv &a) {
                a.opcoes = itens({"Ignora", "Avisa", "Bloqueia", "Pede senha"});
            }),
        com(fat("ChecaLimiteCliente", nullptr, Clientes,
                "Limite de crédito do cliente nos pedidos - se ultrapassar", T::Opcao),
            [&](AjustePdv &a) { a.opcoes = limite; }),
        com(fat("ChecaLimiteClienteCheque", nullptr, Clientes,
                "Limite de crédito do cliente nos cheques - se ultrapassar", T::Opcao),
            [&](AjustePdv &a) { a.opcoes = limite; }),
        com(fat("ExibirLucroPDV", "EXIBIRLUCROPDV", Preco, "Modo de exibição do lucro no PDV (Proposta) ",
                T::Indice),
            [](AjustePdv &a) {
                a.opcoes = itens({"Não exibir", "Exibir formato numérico", "Exibir formato texto",
                                  "Exibir Lucro em Valor"});
            }),
        com(fat("NumCopPad", nullptr, Gerais, "Nº Cópias", T::Inteiro),
            [](AjustePdv &a) {
                a.minimo = 1;
                a.maximo = 100;
                a.padrao = 1;
            }),
        com(fat("TpOpPad", nullptr, Gerais, "Tp. operação", T::Codigo), [](AjustePdv &a) { a.tamanho = 3; }),
        com(fat("MascQuant", nullptr, Gerais, "Máscaras: Quantidade", T::Texto),
            [](AjustePdv &a) { a.tamanho = 30; }),
        com(fat("MascPreco", nullptr, Gerais, "Máscaras: Valor", T::Texto),
            [](AjustePdv &a) { a.tamanho = 30; }),
        fat("DescVendaVista", nullptr, Pagamento, "Sugestão de abatimento padrão (%): Vendas a vista",
            T::Valor),
        fat("DescVendaPrazo", nullptr, Pagamento, "Sugestão de abatimento padrão (%): Vendas a prazo",
            T::Valor),
        fat("PercMaxDesc", nullptr, Preco, "Perc.(%) máximo de desconto", T::Valor),
        fat("LucroMinProp", "LucroMinimoProposta", Preco, "Perc.(%) lucro mínimo na proposta", T::Valor),
        com(fat("TpDocPDVN", nullptr, Pagamento, "Tipo de documento ao faturar com Vendas a Prazo",
                T::Codigo),
            [](AjustePdv &a) { a.tamanho = 2; }),
        com(fat("TpDocPdvCart", "TpDocPDVCart", Pagamento, "Tipo de documento ao faturar com Cartão/Convênio",
                T::Codigo),
            [](AjustePdv &a) { a.tamanho = 2; }),
        com(fat("AlteraPreco", "AlteraPrecoPdv", Preco, "Preços de produtos", T::Opcao),
            [](AjustePdv &a) {
                a.opcoes = valores({{"S", "Altera preços"},
                                    {"N", "Não altera"},
                                    {"M", "Mudar c/ seta p/ baixo"},
                                    {"X", "Mudar c/ seta e altera"}});
                a.padrao = 1;
            }),
        fat("CtaCxaVdVista", nullptr, Pagamento, "Conta caixa vd. à vista", T::Conta),
        fat("CtaCxaVdPre", nullptr, Pagamento, "Conta caixa cheque", T::Conta),
        com(fat("CartCartao", nullptr, Pagamento, "Carteira cartão", T::Codigo),
            [](AjustePdv &a) { a.tamanho = 3; }),
        com(fat("TpLanDep", "TipoLanDepositoPdv", Gerais, "Tp lanc. ao receber via bancos", T::Codigo),
            [](AjustePdv &a) { a.tamanho = 3; }),
        fat("VlrMaximoPDV", nullptr, Pagamento, "Valor máximo PDV venda a prazo", T::Valor),
        com(fat("TpOpTroca", nullptr, Troca, "Tp. operação troca", T::Codigo),
            [](AjustePdv &a) { a.tamanho = 3; }),
        fat("meContaCxaDev", "CONTACXTROCO", Troca, "Conta caixa p/ troco", T::Conta),
        fat("UsaBalancaCheckout", "MODELOBALANCAPDV", Balanca, "Usa balança de Check Out", T::MarcaInteira),
    };
}

// PARATLM
std::vector<AjustePdv> ajustesParatlm()
{
    return {
        tlm("PermiteAlterarClientePDV", nullptr, Clientes, "Permitir alterar o cliente ao alterar o PDV"),
        tlm("ValidaCabec", nullptr, Gerais, "Validar campos cabeçalho."),
        tlm("BaixaEstGrvPdv", nullptr, Produtos, "Baixa estoque ao gravar PDV"),
        tlm("GerarRecDataEntrega", nullptr, Pagamento, "Receber usa data entrega"),
        tlm("GerarrecDataFatura", "GERARRECDATAFATURA", Pagamento, "Receber usa data fatura"),
        tlm("InfObsTelaPrin", nullptr, Gerais, "Inf. obs. na tela principal"),
        tlm("PedeSenhaSaidaPDV", nullptr, Senhas, "Ao cancelar, pedir senha"),
        tlm("PedeSenhaReimpressaoPDV", nullptr, Senhas, "Reimpressão, pedir senha"),
        tlm("PDVImportaFormaPagOrc", nullptr, Gerais, "Importa forma pagto. do orçamento"),
        tlm("DtMvGeralPedido", "DtMvGeralDtPedido", Produtos, "Estoque pela Data pedido"),
        tlm("DtMvGeralEntrega", "DtMvGeralDtEntrega", Produtos, "Estoque pela Data entrega"),
        tlm("UsaVendedor2", nullptr, Comissao, "Usar vendedor 2."),
        tlm("ImprimeAposF10Pdv", nullptr, Gerais, "Imprime após gravação com F10"),
        tlm("ConfirmaCancOrc", nullptr, Gerais, "Confirmar ao cancelar PDV"),
        tlm("MsgItensAgregadosOrc", nullptr, Produtos, "Pede confirmação para os ítens agregados"),
        tlm("CarenciaDebitoPDV", nullptr, Clientes, "Carência débito", T::Inteiro),
        tlm("chkTpVendaNoPrcTabela", "PrecoTab_TipoVenda", Preco,
            "Utilizar Tipo Venda para obter preço de tabela do produto", T::MarcaInteira),
        com(tlm("PadraoAVista", "PrecoAVistaPadrao", Preco, "Preço a vista:", T::IndiceTexto),
            [](AjustePdv &a) {
                a.opcoes = itens({"Preço a vista padrão - Preço 1", "Preço a vista padrão - Preço 2",
                                  "Preço a vista padrão - Preço 3", "Preço a vista padrão - Preço 4"});
                a.base = 1;
            }),
        com(tlm("FocoPDV", nullptr, Gerais, "Foco PDV:", T::IndiceTexto),
            [](AjustePdv &a) {
                a.opcoes =
                    itens({"Número da Venda", "2º número da Venda", "Vendedor", "Tipo de Venda", "Cliente"});
            }),
        com(tlm("TipoBalanca", nullptr, Balanca, "Modelo", T::Indice),
            [](AjustePdv &a) {
                a.opcoes = itens({"Filizola", "Toledo 9094/8217"});
                a.padrao = -1;
            }),
        com(tlm("PortaBalanca", nullptr, Balanca, "Porta", T::Indice),
            [](AjustePdv &a) {
                a.opcoes = itens({"COM1", "COM2", "COM3", "COM4"});
                a.padrao = -1;
            }),
        com(tlm("rgTrocoTrocaGeraCredito", "TrocoTrocaGeraCredito", Troca, "Troca maior que venda", T::Opcao),
            [](AjustePdv &a) {
                a.opcoes = valores({{"S", "Crédito"}, {"N", "Troco"}, {"X", "Perguntar"}});
                a.comparar = 1;
            }),
    };
}

// PARAPDV, then PARACAD's one.
std::vector<AjustePdv> ajustesParapdv()
{
    return {
        ppdv("UtilizaEntregaPDV", "ControleEntregaPDV", Produtos, "Utiliza controle de entregas no PDV"),
        ppdv("ImportaEntregaOrc", nullptr, Produtos, "Importa Controle de Entregas do Orçamento"),
        ppdv("UsaTabelaFrete", nullptr, Gerais, "Utiliza Tabela de Fretes"),
        ppdv("ckMostraObsCliente", "MostraObsCliente", Clientes,
             "Mostrar observações do cliente ao fazer novo PDV"),
        ppdv("CbValidaEstGrupo", "ValidaEstPorGrupo", Produtos,
             "Não Valida o estoque dos grupos / subgrupos"),
        ppdv("AlteraTaxaRetencao", nullptr, Pagamento, "Permite alterar taxa retenção financeira"),
        ppdv("ImpCarneRave", "CarneRave", Pagamento, "Imprimir carnê Rave"),
        ppdv("CkAvisarEstoqueOnLine", "AvisarEstoqueOnLine", Produtos, "Avisar estoque OnLine"),
        ppdv("PedeSenhaTelaEncerramento", "SenhaCancelaEncerramento", Senhas,
             "Ao cancelar na tela de Encerramento, pedir Senha"),
        ppdv("ControlFinSepCheck", "FinanceiroSemCaixaCheckOut", Pagamento,
             "Controlar Caixa Financeiro separado do CheckOut"),
        ppdv("PermitirVendaCliBloq", nullptr, Clientes,
             "Permitir Venda a vista, Convênio ou Financeira para clientes bloqueados"),
        ppdv("BloqTpVendaCliente", nullptr, Clientes, "Bloquear tipo de venda importado do cliente"),
        ppdv("VerificaAtrasoTodasFiliais", nullptr, Clientes,
             "Verificar atraso de pagamento em todas as filiais"),
        ppdv("FiltrarVendedorEmp", nullptr, Comissao, "Filtrar vendedores por empresa."),
        ppdv("CkUsaVendedorVinculadoUsuario", "UsaVendedorCadUsuario", Comissao,
             "Usar vendedor vinculado ao usuário."),
        ppdv("ImportaOrcPrecoAtual", nullptr, Preco,
             "Ao importar um Orçamento, utilizar o preço de venda atual"),
        ppdv("AvisaLimCredF10", nullptr, Clientes,
             "Avisar que excedeu o limite de crédito ao gravar com F10"),
        ppdv("ValidaMultiplos", "ValidarMultiplos", Produtos, "Validar Múltiplos"),
        ppdv("BloqProdutosAvulsos", "BloqueiaProdutosAvulsos", Produtos,
             "Bloquear \"Importação Orçam./Digitação\" de produtos avulsos"),
        ppdv("BloqItemSemCusto", "BloqueiaItensSemCusto", Produtos, "Bloquear ítens sem preço de custo"),
        ppdv("MostraUltimoPreco", nullptr, Preco, "Mostrar último preço de venda dos produtos"),
        ppdv("ValidaComponentesKit", nullptr, Produtos, "Validar componentes do kit"),
        ppdv("AlteraComponentesKit", nullptr, Produtos, "Alterar Componentes do Kit"),
        ppdv("AvisaEstoqueMinimo", nullptr, Produtos, "Avisar quando atingir o estoque mínimo"),
        ppdv("NaoVisualizaImpressao", nullptr, Gerais, "Não permitir visualizar impressão"),
        ppdv("ValidaItensOrcamento", nullptr, Produtos, "Validar ítens do orçamento importado"),
        ppdv("CbConferenciaCega", "UsaConfCegaPdv", Produtos, "Utiliza conferência cega de pedidos"),
        ppdv("CkProfissional", "MOSTRAPROFISSIONAL", Comissao, "Usar profissional."),
        ppdv("CbPrioridadeEntrega", "UsaPrioridadeEntrega", Produtos,
             "Utiliza prioridade de pedidos no controle de entregas"),
        ppdv("CkPrecoTrocaAtual", "PrecoTrocaAtual", Troca, "Utilizar preço atual do produto na troca"),
        com(ppdv("TotaisPDVContSer", nullptr, Gerais, "Somatório", T::Opcao),
            [](AjustePdv &a) {
                a.opcoes = valores({{"S", "Totais do PDV"}, {"N", "Fechamento de Vendas"}});
                a.padrao = 1;
                a.outroValor = 1;
            }),
        com(ppdv("CaminhoCarneRave", nullptr, Pagamento, "Caminho do carnê Rave", T::Texto),
            [](AjustePdv &a) { a.tamanho = 100; }),
        ppdv("VlrBonus", "VALORPTBONUS", Clientes, "Valor bônus (corresponde a 1 ponto)", T::Valor),
        com(ppdv("DiasSegurancaBloqCheque", nullptr, Clientes,
                 "O sistema bloqueará clientes com cheques devolvidos ou não liquidados de ontem\n(menos) "
                 "... dias, de segurança.",
                 T::Inteiro),
            [](AjustePdv &a) { a.maximo = 999; }),
        ppdv("TxJurosCh", nullptr, Pagamento, "% Tx. juros cheques/receber", T::Fracao),
        com(ppdv("FormaConferencia", nullptr, Produtos, "Conferência", T::Indice),
            [](AjustePdv &a) {
                a.opcoes = itens({"Valida item a item.", "Valida todos os itens, após a digitação."});
            }),
        ppdv("PrecoKit", nullptr, Produtos, "Preço do kit igual a soma dos componentes", T::Marca),
        com(ppdv("rgpPrecoKit", "PrecoKit", Produtos, "Tipo preço kit", T::Indice),
            [](AjustePdv &a) {
                a.opcoes = itens({"Preço 1", "Preço 2", "Preço 3", "Preço 4"});
                a.base = 1;
                a.padrao = -1;
            }),

        aj("ChecaTotaisFinalPDV", "PARACAD", nullptr, T::Marca, Gerais, "Checar totais ao final"),
    };
}

// PARAMPDV, the branch's row.
std::vector<AjustePdv> ajustesParampdv()
{
    std::vector<AjustePdv> v;
    const auto mpdv = [](const char *nome, const char *coluna, T tipo, int pagina, const char *rotulo) {
        return aj(nome, "PARAMPDV", coluna, tipo, pagina, rotulo);
    };
    v.push_back(
        com(mpdv("IdenBalanca", "IDENBALANCACODBARRA", T::Texto, Balanca, "Dígito identificador da balança"),
            [](AjustePdv &a) { a.tamanho = 1; }));
    v.push_back(com(mpdv("DigsRef", "DIGSREFCODBARRA", T::Inteiro, Balanca, "Nº. de dígitos da referência"),
                    [](AjustePdv &a) { a.maximo = 99; }));
    v.push_back(com(mpdv("TipoValorPeso", "TIPOCODBARRA", T::Opcao, Balanca, "Tipo"), [](AjustePdv &a) {
        a.opcoes = valores({{"P", "&Peso"}, {"V", "&Valor"}});
        a.padrao = 1;
        a.outroValor = 1;
    }));
    v.push_back(com(mpdv("DigsValorPeso", "DIGSVALORCODBARRA", T::Inteiro, Balanca, "Nº. dígitos Peso/Valor"),
                    [](AjustePdv &a) { a.maximo = 99; }));
    v.push_back(com(mpdv("DigsDecms", "DECIMAISCODBARRA", T::Inteiro, Balanca, "Decimais Peso/Valor"),
                    [](AjustePdv &a) { a.maximo = 99; }));
    v.push_back(
        com(mpdv("DigsPrBalan", "DIGSPRBALANCA", T::Inteiro, Balanca, "Nº. dígitos no preço do produto"),
            [](AjustePdv &a) { a.maximo = 99; }));
    v.push_back(
        com(mpdv("TamCodEnvio", "TAMCODENVIO", T::Inteiro, Balanca, "Nº. dígitos no código do produto"),
            [](AjustePdv &a) { a.maximo = 99; }));
    v.push_back(mpdv("Comissao1", "COMISSAO1", T::Valor, Comissao,
                     "% comissão preço especial com grade - Comissão 1:"));
    v.push_back(mpdv("Comissao2", "COMISSAO2", T::Valor, Comissao, "Comissão 2:"));
    v.push_back(mpdv("Comissao3", "COMISSAO3", T::Valor, Comissao, "Comissão 3:"));
    v.push_back(mpdv("ValorMinimoParcela", "VALORMINIMOPARCELA", T::Valor, Pagamento,
                     "Valor mínimo de cada parcela para compras a prazo"));
    v.push_back(
        com(mpdv("TipoSenhaAoCancelar", "TIPOSENHAAOCANCELAR", T::Indice, Senhas, "Senha ao cancelar"),
            [](AjustePdv &a) {
                a.opcoes = itens({"Liberação", "Alçada"});
            }));
    v.push_back(
        com(mpdv("TextoReimpressaoPdv", "TEXTOREIMPRESSAO", T::Texto, Gerais, "Texto Reimpressão PDV"),
            [](AjustePdv &a) { a.tamanho = 30; }));
    return v;
}

// PARARENTABILIDADE
std::vector<AjustePdv> ajustesRentabilidade()
{
    std::vector<AjustePdv> v;
    const auto rent = [](const char *nome, const char *coluna, T tipo, const char *rotulo) {
        return aj(nome, "PARARENTABILIDADE", coluna, tipo, kRentabilidade, rotulo);
    };
    v.push_back(rent("PercRentDesejado", "PERCRENTDESEJADO", T::Valor, "Rtb. planejada"));
    v.push_back(rent("custoOperacional", "CUSTOOPERACIONAL", T::Valor,
                     "Percentuais de rentabilidade (%) (Custos): Operacional"));
    v.push_back(rent("custoFinanceiro", "CUSTOSFINANCEIROS", T::Valor, "Outros Financ."));
    v.push_back(rent("CustoVenda", "CUSTOSVENDA", T::Valor, "Venda"));
    v.push_back(com(rent("RgComissao", "TIPOCOMISSAO", T::Indice, "Utilizar comissão do:"), [](AjustePdv &a) {
        a.opcoes = itens({"Produto", "Pedido", "Vendedor"});
        a.base = 1;
    }));
    v.push_back(com(rent("RgCalcPrecoC", "TIPOCUSTO", T::Indice,
                         "Para calcular o preço de custo da compra, utilizar preço de custo:"),
                    [](AjustePdv &a) {
                        a.opcoes = itens({"Atual", "Do dia da venda", "Médio do dia da venda", "Médio atual",
                                          "Gerencial"});
                        a.base = 1;
                    }));
    return v;
}

std::vector<AjustePdv> montaAjustes()
{
    std::vector<AjustePdv> v;
    for (auto *parte :
         {ajustesParafat, ajustesParatlm, ajustesParapdv, ajustesParampdv, ajustesRentabilidade})
        for (AjustePdv &a : parte())
            v.push_back(std::move(a));

    // "Sim"/"Não" groups are choices of a flag.
    for (AjustePdv &a : v)
        if (a.tipo == T::Opcao && a.opcoes.empty()) {
            a.opcoes = valores({{"S", "Sim"}, {"N", "Não"}});
            a.padrao = 1;
            a.outroValor = 1;
        }
    return v;
}

const QStringList kTabelasUnicas = {QStringLiteral("PARAFAT"), QStringLiteral("PARATLM"),
                                    QStringLiteral("PARAPDV"), QStringLiteral("PARACAD"),
                                    QStringLiteral("PARARENTABILIDADE")};

bool ehMarca(T t)
{
    return t == T::Marca || t == T::MarcaOuNulo || t == T::MarcaInteira;
}

bool ehIndice(T t)
{
    return t == T::Opcao || t == T::Indice || t == T::IndiceTexto;
}

// Settings the Part loads and writes by rules of their own, beside the description's columns.
const QStringList kTroca = {QStringLiteral("RadioMexerPreco"), QStringLiteral("cbGeraLancSaidaCxa"),
                            QStringLiteral("meContaCxaDev"),   QStringLiteral("CkPrecoTrocaAtual"),
                            QStringLiteral("TpOpTroca"),       QStringLiteral("rgTrocoTrocaGeraCredito")};

void poeDesenho(ConfiguracaoPdv &s, const AjustePdv &a)
{
    if (ehMarca(a.tipo))
        s.marcas[a.nome] = false;
    else if (ehIndice(a.tipo))
        s.indices[a.nome] = a.padrao;
    else if (a.tipo == T::Inteiro)
        s.inteiros[a.nome] = a.padrao;
    else if (a.tipo == T::Valor || a.tipo == T::Fracao)
        s.valores[a.nome] = Decimal();
    else
        s.textos[a.nome] = QString();
}

void leAjuste(ConfiguracaoPdv &s, const AjustePdv &a, const db::Linha &l)
{
    const db::Valor &v = l.valor(a.coluna);
    const QString texto = db::paraTexto(v);
    switch (a.tipo) {
    case T::Marca:
        if (a.nome == QLatin1String("PrecoKit"))
            s.marcas[a.nome] = !db::ehNulo(v) && texto.trimmed().toInt() >= 1 && texto.trimmed().toInt() <= 4;
        else
            s.marcas[a.nome] = texto == QLatin1String("S");
        break;
    case T::MarcaOuNulo:
        s.marcas[a.nome] = texto == QLatin1String("S");
        break;
    case T::MarcaInteira:
        s.marcas[a.nome] = !db::ehNulo(v) && l.inteiro(a.coluna) == 1;
        break;
    case T::Opcao: {
        int escolha = a.outroValor >= 0 ? a.outroValor : a.padrao;
        for (int i = 0; i < int(a.opcoes.size()); ++i) {
            const QString &valor = a.opcoes[std::size_t(i)].valor;
            if (a.comparar > 0 ? texto.left(a.comparar) == valor.left(a.comparar) : texto == valor)
                escolha = i;
        }
        if (db::ehNulo(v) && a.outroValor < 0)
            escolha = a.padrao;
        s.indices[a.nome] = escolha;
        break;
    }
    case T::Indice:
    case T::IndiceTexto: {
        bool ok = false;
        const int n = texto.trimmed().toInt(&ok) - a.base;
        s.indices[a.nome] = ok && n >= 0 && n < int(a.opcoes.size()) ? n : a.padrao;
        break;
    }
    case T::Inteiro:
        s.inteiros[a.nome] = db::ehNulo(v) ? a.padrao : l.inteiro(a.coluna);
        break;
    case T::Valor:
    case T::Fracao:
        s.valores[a.nome] = db::ehNulo(v) ? Decimal() : l.decimal(a.coluna);
        break;
    case T::Texto:
        s.textos[a.nome] = texto.trimmed().left(a.tamanho > 0 ? a.tamanho : -1);
        break;
    case T::Codigo:
    case T::Conta:
        s.textos[a.nome] = texto.trimmed();
        break;
    }
}

db::Valor valorGravado(const ConfiguracaoPdv &s, const AjustePdv &a)
{
    const auto nulo = db::Valor();
    switch (a.tipo) {
    case T::Marca:
        if (a.nome == QLatin1String("PrecoKit")) {
            const int i = s.indice(QStringLiteral("rgpPrecoKit"));
            return std::int64_t(s.marca(a.nome) && i >= 0 ? i + 1 : 0);
        }
        return QString(s.marca(a.nome) ? QStringLiteral("S") : QStringLiteral("N"));
    case T::MarcaOuNulo:
        return s.marca(a.nome) ? db::Valor(QStringLiteral("S")) : nulo;
    case T::MarcaInteira:
        return std::int64_t(s.marca(a.nome) ? 1 : 0);
    case T::Opcao: {
        const int i = s.indice(a.nome);
        return i >= 0 && i < int(a.opcoes.size()) ? db::Valor(a.opcoes[std::size_t(i)].valor) : nulo;
    }
    case T::Indice: {
        const int i = s.indice(a.nome);
        return i >= 0 ? db::Valor(std::int64_t(i + a.base)) : nulo;
    }
    case T::IndiceTexto: {
        const int i = s.indice(a.nome);
        return i >= 0 ? db::Valor(QString::number(i + a.base)) : nulo;
    }
    case T::Inteiro:
        return std::int64_t(s.inteiro(a.nome));
    case T::Valor:
    case T::Fracao:
        return s.valor(a.nome);
    case T::Texto:
        return s.texto(a.nome).left(a.tamanho > 0 ? a.tamanho : -1);
    case T::Codigo: {
        const QString t = s.texto(a.nome).trimmed().toUpper();
        return t.isEmpty() ? nulo : db::Valor(shell::FZeroEsquerda(t, a.tamanho));
    }
    case T::Conta: {
        const QString t = shell::FSomenteNumeros(s.texto(a.nome));
        return t.isEmpty() ? nulo : db::Valor(t);
    }
    }
    return nulo;
}

std::set<QString> colunasPresentes(db::Conexao &c)
{
    std::set<QString> r;
    for (const db::Linha &l : c.consultar(QStringLiteral(
             "SELECT TRIM(RDB$RELATION_NAME) AS TABELA, TRIM(RDB$FIELD_NAME) AS CAMPO FROM "
             "RDB$RELATION_FIELDS "
             "WHERE RDB$RELATION_NAME IN ('PARAFAT', 'PARATLM', 'PARAPDV', 'PARACAD', 'PARAMPDV', "
             "'PARARENTABILIDADE')")))
        r.insert(l.texto(u"TABELA") + QLatin1Char('.') + l.texto(u"CAMPO"));
    return r;
}

QString sim(bool b)
{
    return b ? QStringLiteral("S") : QStringLiteral("N");
}

// UPDATE of the row (the branch's for PARAMPDV); INSERT when there is none.
void gravaLinha(db::Conexao &c, const QString &tabela,
                const std::vector<std::pair<QString, db::Valor>> &colunas, const QString &codEmpresa)
{
    if (colunas.empty())
        return;
    const bool porFilial = tabela == QLatin1String("PARAMPDV");
    QStringList sets, nomes, marcas;
    for (int i = 0; i < int(colunas.size()); ++i) {
        sets << QStringLiteral("%1 = :V%2").arg(colunas[std::size_t(i)].first).arg(i);
        nomes << colunas[std::size_t(i)].first;
        marcas << QStringLiteral(":V%1").arg(i);
    }
    const auto liga = [&](db::Comando &cmd) {
        for (int i = 0; i < int(colunas.size()); ++i)
            cmd.bind(QStringLiteral("V%1").arg(i), colunas[std::size_t(i)].second);
        if (porFilial)
            cmd.bind(u"PCodEmpresa", codEmpresa);
    };
    db::Comando altera =
        c.preparar(QStringLiteral("UPDATE %1 SET %2%3")
                       .arg(tabela, sets.join(QStringLiteral(", ")),
                            porFilial ? QStringLiteral(" WHERE CODEMPRESA = :PCodEmpresa") : QString()));
    liga(altera);
    altera.executar();
    if (altera.linhasAfetadas() > 0)
        return;
    if (porFilial) {
        nomes.prepend(QStringLiteral("CODEMPRESA"));
        marcas.prepend(QStringLiteral(":PCodEmpresa"));
    }
    db::Comando inclui =
        c.preparar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tabela, nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))));
    liga(inclui);
    inclui.executar();
}

} // namespace

const std::vector<AjustePdv> &ajustesPdv()
{
    static const std::vector<AjustePdv> a = montaAjustes();
    return a;
}

const AjustePdv *FAjustePdv(const QString &nome)
{
    for (const AjustePdv &a : ajustesPdv())
        if (a.nome == nome)
            return &a;
    return nullptr;
}

QString FAvisoColunasAusentes(const QStringList &ausentes)
{
    QStringList linhas;
    for (const QString &a : ausentes)
        linhas << shell::FTraduzErroCampo(
            QStringLiteral("%1: Field '%2' not found")
                .arg(a.section(QLatin1Char('.'), 0, 0), a.section(QLatin1Char('.'), 1)));
    return linhas.join(QLatin1Char('\r')) + QLatin1Char('\r') + kMsgSuporte;
}

bool ConfiguracaoPdv::marca(const QString &nome) const
{
    const auto i = marcas.find(nome);
    return i != marcas.end() && i->second;
}

int ConfiguracaoPdv::indice(const QString &nome) const
{
    const auto i = indices.find(nome);
    return i == indices.end() ? -1 : i->second;
}

QString ConfiguracaoPdv::texto(const QString &nome) const
{
    const auto i = textos.find(nome);
    return i == textos.end() ? QString() : i->second;
}

qint64 ConfiguracaoPdv::inteiro(const QString &nome) const
{
    const auto i = inteiros.find(nome);
    return i == inteiros.end() ? 0 : i->second;
}

Decimal ConfiguracaoPdv::valor(const QString &nome) const
{
    const auto i = valores.find(nome);
    return i == valores.end() ? Decimal() : i->second;
}

QString ConfiguracaoPdv::opcao(const QString &nome) const
{
    const AjustePdv *a = FAjustePdv(nome);
    const int i = indice(nome);
    return a && i >= 0 && i < int(a->opcoes.size()) ? a->opcoes[std::size_t(i)].valor : QString();
}

bool ConfiguracaoPdv::presente(const QString &nome) const
{
    const AjustePdv *a = FAjustePdv(nome);
    return a && !ausentes.contains(a->tabela + QLatin1Char('.') + a->coluna);
}

QString FTaxaParaTela(const Decimal &fracao)
{
    return shell::FFormataNumero(QStringLiteral("##0.00"), (fracao * Decimal(100)).arredondado(2)).trimmed();
}

Decimal FTaxaDaTela(const QString &texto)
{
    return (shell::FValorDigitado(texto, 2) / Decimal(100));
}

QString FContaParaTela(const QString &conta)
{
    const QString d = shell::FSomenteNumeros(conta);
    if (d.size() != 7)
        return d;
    return d.left(2) + QLatin1Char('.') + d.mid(2, 2) + QLatin1Char('.') + d.mid(4);
}

QString FContaDaTela(const QString &texto)
{
    return shell::FSomenteNumeros(texto);
}

ConfiguracaoPdv FCarregaPdvSettings(db::Conexao &c, const QString &codEmpresa)
{
    ConfiguracaoPdv s;
    const std::set<QString> presentes = colunasPresentes(c);
    for (const AjustePdv &a : ajustesPdv())
        poeDesenho(s, a);
    QStringList ausentesOpcionais;
    std::map<QString, QStringList> porTabela;
    for (const AjustePdv &a : ajustesPdv()) {
        const QString chave = a.tabela + QLatin1Char('.') + a.coluna;
        if (!presentes.count(chave)) {
            if (!s.ausentes.contains(chave)) {
                s.ausentes << chave;
                ausentesOpcionais << chave;
            }
            continue;
        }
        if (!porTabela[a.tabela].contains(a.coluna))
            porTabela[a.tabela] << a.coluna;
    }
    // Read-only and list columns, read with the rest of their row when the database has them.
    const std::vector<std::pair<QString, QString>> extras = {{"PARAFAT", "UTILIZACONTROLEENTREGA"},
                                                             {"PARAFAT", "CONTROLESERIE"},
                                                             {"PARAFAT", "CODIFICACAOLUCRO"},
                                                             {"PARAFAT", "USUARIOALTPRECO"},
                                                             {"PARATLM", "USUARIOSF11"},
                                                             {"PARATLM", "USUARIOSF12"},
                                                             {"PARATLM", "GRUPOETQPRODPDV"},
                                                             {"PARAMPDV", "PRECOESPECIALCOMGRADE"},
                                                             {"PARARENTABILIDADE", "ATIVARENTABILIDADE"},
                                                             {"PARACAD", "SENHATROCAHASH"},
                                                             {"PARACAD", "SENHAPROPOSTAHASH"}};
    for (const auto &[t, col] : extras)
        if (presentes.count(t + QLatin1Char('.') + col) && !porTabela[t].contains(col))
            porTabela[t] << col;

    std::map<QString, db::Linha> linhas;
    for (const auto &[tabela, colunas] : porTabela) {
        const bool porFilial = tabela == QLatin1String("PARAMPDV");
        const db::Resultado r =
            c.consultar(QStringLiteral("SELECT FIRST 1 %1 FROM %2%3")
                            .arg(colunas.join(QStringLiteral(", ")), tabela,
                                 porFilial ? QStringLiteral(" WHERE CODEMPRESA = :PCodEmpresa") : QString()),
                        porFilial ? db::ListaParametros{{QStringLiteral("PCodEmpresa"), codEmpresa}}
                                  : db::ListaParametros{});
        if (!r.vazio())
            linhas.emplace(tabela, r.primeira());
    }
    s.linhaParamPdv = linhas.count(QStringLiteral("PARAMPDV")) > 0;

    const auto textoDe = [&](const char *tabela, const char *coluna) {
        const auto i = linhas.find(QLatin1String(tabela));
        const QString c = QLatin1String(coluna);
        return i != linhas.end() && i->second.temColuna(c) ? i->second.texto(c) : QString();
    };
    s.utilizaControleEntrega = textoDe("PARAFAT", "UTILIZACONTROLEENTREGA") == QLatin1String("S");
    s.controleSerie = textoDe("PARAFAT", "CONTROLESERIE") == QLatin1String("S");
    s.ativaRentabilidade = textoDe("PARARENTABILIDADE", "ATIVARENTABILIDADE") == QLatin1String("S");
    s.precoEspecialComGrade =
        textoDe("PARAMPDV", "PRECOESPECIALCOMGRADE").trimmed().toUpper() == QLatin1String("S");
    s.codificacao = FLeCodificacaoLucro(textoDe("PARAFAT", "CODIFICACAOLUCRO"));
    s.usuariosAlteraPreco = FLeUsuariosAlteraPreco(textoDe("PARAFAT", "USUARIOALTPRECO"));
    s.usuariosF11 = FLeUsuariosTecla(textoDe("PARATLM", "USUARIOSF11"));
    s.usuariosF12 = FLeUsuariosTecla(textoDe("PARATLM", "USUARIOSF12"));
    s.gruposEtiqueta = FLeGruposEtiqueta(textoDe("PARATLM", "GRUPOETQPRODPDV"));
    s.temSenhaTroca = !textoDe("PARACAD", "SENHATROCAHASH").trimmed().isEmpty();
    s.temSenhaProposta = !textoDe("PARACAD", "SENHAPROPOSTAHASH").trimmed().isEmpty();

    for (const AjustePdv &a : ajustesPdv()) {
        const auto i = linhas.find(a.tabela);
        if (i == linhas.end() || !i->second.temColuna(a.coluna))
            continue;
        leAjuste(s, a, i->second);
    }

    // What the Part loads only under a condition keeps its design value otherwise.
    if (!s.controleSerie)
        s.indices[QStringLiteral("TotaisPDVContSer")] = 1;
    if (!s.marca(QStringLiteral("UsaBalancaCheckout"))) {
        s.indices[QStringLiteral("TipoBalanca")] = -1;
        s.indices[QStringLiteral("PortaBalanca")] = -1;
    }
    if (s.valor(QStringLiteral("VlrBonus")) <= Decimal())
        s.vazios[QStringLiteral("VlrBonus")] = true;
    if (s.indice(QStringLiteral("RdUsuarTroca")) != 0) {
        s.indices[QStringLiteral("RdUsuarTroca")] = 1;
        s.indices[QStringLiteral("RadioMexerPreco")] = 1;
        s.marcas[QStringLiteral("cbGeraLancSaidaCxa")] = false;
        s.marcas[QStringLiteral("CkPrecoTrocaAtual")] = false;
        s.textos[QStringLiteral("meContaCxaDev")] = QString();
        s.textos[QStringLiteral("TpOpTroca")] = QString();
        s.indices[QStringLiteral("rgTrocoTrocaGeraCredito")] = 0;
    }

    // FILIAIS, PARANF, PARAMECF and PARACXA.
    const db::Resultado filial = c.consultar(
        QStringLiteral("SELECT GERAARQECF, CAMINHOTXTECF FROM FILIAIS WHERE CODEMPRESA = :PCodEmpresa"),
        {{QStringLiteral("PCodEmpresa"), codEmpresa}});
    if (!filial.vazio()) {
        s.geraArqEcf = filial.primeira().texto(u"GERAARQECF") == QLatin1String("S");
        s.caminhoTxtEcf = filial.primeira().texto(u"CAMINHOTXTECF").trimmed().left(100);
    }
    const db::Resultado paranf = c.consultar(QStringLiteral("SELECT FIRST 1 PERMITEORCNFPDV FROM PARANF"));
    s.permiteOrcNfPdv = !paranf.vazio() && paranf.primeira().texto(u"PERMITEORCNFPDV") == QLatin1String("S");
    s.importaPedidoEcf =
        !c.consultar(QStringLiteral("SELECT CODEMPRESA FROM PARAMECF WHERE IMPORTAPEDIDO = 'S' "
                                    "AND CODEMPRESA = :PCodEmpresa"),
                     {{QStringLiteral("PCodEmpresa"), codEmpresa}})
             .vazio();
    const db::Resultado caixa = c.consultar(QStringLiteral("SELECT FIRST 1 ABERTCXA_TURNO FROM PARACXA"));
    s.abertCxaTurno = !caixa.vazio() && caixa.primeira().inteiro(u"ABERTCXA_TURNO") != 0;

    // The lists.
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT USUARIO, ACESSASOMATORIA FROM CADUSUA ORDER BY USUARIO"))) {
        const QString usuario = l.texto(u"USUARIO").trimmed();
        if (!FUsuarioForaDaSomatoria(usuario))
            s.somatoria.push_back({usuario, l.texto(u"ACESSASOMATORIA") == QLatin1String("S")});
    }
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT CODGRUPO, CODSUBGRUPO FROM GRUPOSNAOVALIDAEST ORDER BY CODGRUPO, "
                                    "CODSUBGRUPO")))
        s.gruposIsentos.adiciona(l.texto(u"CODGRUPO").trimmed(), l.texto(u"CODSUBGRUPO").trimmed());
    s.contasCheque = FCarregaContasParcela(c, TabelaContas::Cheque, codEmpresa);
    s.contasReceber = FCarregaContasParcela(c, TabelaContas::Receber, codEmpresa);

    if (!ausentesOpcionais.isEmpty())
        s.aviso = FAvisoColunasAusentes(ausentesOpcionais);
    return s;
}

void PGravaPdvSettings(db::Conexao &c, const QString &codEmpresa, const ConfiguracaoPdv &s)
{
    // The slow hashes hold no lock: computed before the transaction.
    std::optional<db::Valor> hashTroca, hashProposta;
    if (s.novaSenhaTroca)
        hashTroca = s.novaSenhaTroca->isEmpty()
                        ? db::Valor()
                        : db::Valor(seguranca::FGeraHashSenha(s.novaSenhaTroca->toUpper()));
    if (s.novaSenhaProposta)
        hashProposta = s.novaSenhaProposta->isEmpty()
                           ? db::Valor()
                           : db::Valor(seguranca::FGeraHashSenha(*s.novaSenhaProposta));

    const bool troca =
        s.presente(QStringLiteral("RdUsuarTroca")) && s.indice(QStringLiteral("RdUsuarTroca")) == 0;
    const bool balanca =
        s.presente(QStringLiteral("UsaBalancaCheckout")) && s.marca(QStringLiteral("UsaBalancaCheckout"));

    std::map<QString, std::vector<std::pair<QString, db::Valor>>> porTabela;
    for (const AjustePdv &a : ajustesPdv()) {
        if (!s.presente(a.nome) || a.nome == QLatin1String("rgpPrecoKit"))
            continue;
        db::Valor v = valorGravado(s, a);
        if (a.nome == QLatin1String("cbImpPromisTotal") && !s.marca(QStringLiteral("ImpPromissorias")))
            v = QStringLiteral("N");
        else if (a.nome == QLatin1String("TpOpTroca") && !troca)
            v = db::Valor();
        else if (a.nome == QLatin1String("TotaisPDVContSer") && !s.controleSerie)
            v = QStringLiteral("N");
        else if ((a.nome == QLatin1String("TipoBalanca") || a.nome == QLatin1String("PortaBalanca")) &&
                 (!balanca || s.indice(a.nome) < 0))
            continue;
        else if (a.nome == QLatin1String("TpLanDep") && s.texto(a.nome).trimmed().isEmpty())
            continue;
        else if (a.nome == QLatin1String("VlrBonus") && (s.vazios.count(a.nome) && s.vazios.at(a.nome)))
            continue;
        else if (a.nome == QLatin1String("RdUsuarTroca"))
            v = sim(troca);
        porTabela[a.tabela].push_back({a.coluna, v});
    }
    porTabela[QStringLiteral("PARAFAT")].push_back(
        {QStringLiteral("CODIFICACAOLUCRO"), FGravaCodificacaoLucro(s.codificacao)});
    porTabela[QStringLiteral("PARAFAT")].push_back(
        {QStringLiteral("USUARIOALTPRECO"), FGravaUsuariosAlteraPreco(s.usuariosAlteraPreco)});
    const QString grupos = FGravaGruposEtiqueta(s.gruposEtiqueta);
    porTabela[QStringLiteral("PARATLM")].push_back(
        {QStringLiteral("GRUPOETQPRODPDV"), grupos.isNull() ? db::Valor() : db::Valor(grupos)});
    if (s.marca(QStringLiteral("UtilizaEntregaPDV")))
        porTabela[QStringLiteral("PARATLM")].push_back(
            {QStringLiteral("CONTROLEENTREGAORC"), QStringLiteral("N")});
    if (hashTroca)
        porTabela[QStringLiteral("PARACAD")].push_back({QStringLiteral("SENHATROCAHASH"), *hashTroca});
    if (hashProposta)
        porTabela[QStringLiteral("PARACAD")].push_back({QStringLiteral("SENHAPROPOSTAHASH"), *hashProposta});

    db::Transacao t(c);
    for (const auto &[tabela, colunas] : porTabela)
        gravaLinha(c, tabela, colunas, codEmpresa);

    if (!s.marca(QStringLiteral("ChbUsaAberturaCaixa")))
        c.executar(QStringLiteral("UPDATE PARACXA SET ABERTCXA_TURNO = 0"));
    c.executar(QStringLiteral("UPDATE FILIAIS SET GERAARQECF = :PGeraArqECF, CAMINHOTXTECF = :PCaminhoTXTECF "
                              "WHERE CODEMPRESA = :PCodEmpresa"),
               {{QStringLiteral("PGeraArqECF"), sim(s.geraArqEcf)},
                {QStringLiteral("PCaminhoTXTECF"), s.geraArqEcf ? s.caminhoTxtEcf.left(100) : QString()},
                {QStringLiteral("PCodEmpresa"), codEmpresa}});
    c.executar(QStringLiteral("UPDATE PARANF SET PERMITEORCNFPDV = :PermiteOrcNfPDV"),
               {{QStringLiteral("PermiteOrcNfPDV"), sim(s.permiteOrcNfPdv)}});
    db::Comando somatoria =
        c.preparar(QStringLiteral("UPDATE CADUSUA SET ACESSASOMATORIA = :PCheck WHERE USUARIO = :PUsuario"));
    for (const UsuarioSomatoria &u : s.somatoria) {
        if (FUsuarioForaDaSomatoria(u.usuario))
            continue;
        somatoria.bind(u"PCheck", sim(u.acessa)).bind(u"PUsuario", u.usuario.toUpper());
        somatoria.executar();
    }
    if (troca)
        cadastros::PCopiaAtualizaEstoque(c, shell::FZeroEsquerda(s.texto(QStringLiteral("TpOpPad")), 3),
                                         shell::FZeroEsquerda(s.texto(QStringLiteral("TpOpTroca")), 3));

    PGravaContasParcela(c, TabelaContas::Cheque, codEmpresa, s.contasCheque);
    PGravaContasParcela(c, TabelaContas::Receber, codEmpresa, s.contasReceber);
    c.executar(QStringLiteral("DELETE FROM GRUPOSNAOVALIDAEST"));
    if (s.marca(QStringLiteral("CbValidaEstGrupo"))) {
        db::Comando inclui = c.preparar(QStringLiteral(
            "INSERT INTO GRUPOSNAOVALIDAEST (CODGRUPO, CODSUBGRUPO) VALUES (:Pcodgrupo, :Pcodsubgrupo)"));
        for (const auto &[grupo, subgrupo] : s.gruposIsentos.linhas()) {
            inclui.bind(u"Pcodgrupo", grupo).bind(u"Pcodsubgrupo", subgrupo);
            inclui.executar();
        }
    }
    t.confirmar();
}

QString FListaUsuariosTecla(const QStringList &usuarios)
{
    QString r = QStringLiteral("/");
    for (const QString &u : usuarios)
        r += u + QLatin1Char('/');
    return usuarios.isEmpty() ? QString() : r;
}

QStringList FLeUsuariosTecla(const QString &gravado)
{
    QStringList r;
    for (const QString &p : gravado.split(QLatin1Char('/')))
        if (!p.trimmed().isEmpty())
            r << p.trimmed();
    return r;
}

void PGravaUsuariosTecla(db::Conexao &c, bool f12, const QStringList &usuarios)
{
    const QString lista = FListaUsuariosTecla(usuarios);
    db::Transacao t(c);
    c.executar(QStringLiteral("UPDATE PARATLM SET %1 = :PLista")
                   .arg(f12 ? QStringLiteral("USUARIOSF12") : QStringLiteral("USUARIOSF11")),
               {{QStringLiteral("PLista"), lista.isEmpty() ? db::Valor() : db::Valor(lista)}});
    t.confirmar();
}

} // namespace pdv
